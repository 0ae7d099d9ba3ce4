// The sound variants as the game hears them: two groups with the same names,
// the remote variant picking one at start-up, and the kit playing by name.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_recorder.h"
#include "engine/scene/runtime.h"
#include "engine/sdk/remote_config_client.h"
#include "game/app/config/remote_config_manager.h"
#include "game/presentation/audio_sfx.h"
#include "game/presentation/audio_sfx_group.h"
#include "tests/support/log_capture.h"
#include "tests/support/shipped_content.h"

namespace {

/// The runtime's audio kit, made silent: no device, channels that keep time with the frames.
engine::Audio& SilentKit(engine::Runtime& runtime) {
  engine::AudioOutput::Of(runtime).silent = true;
  return engine::Audio::Of(runtime);
}

/// The shipped clip at `path` (a resource path such as "Audio/Sfx2/Clips/bank").
std::shared_ptr<engine::AudioClip> Clip(const std::string& path, const char* extension = ".ogg") {
  auto clip = engine::AudioClip::FromFile(
      std::filesystem::absolute(test_support::ShippedContentFolder() / "Resources" / (path + extension)).string());
  clip->SetResourcePath(path);
  return clip;
}

std::shared_ptr<AudioSfx> Sound(const std::string& path, std::vector<engine::AudioSubItem> clips,
                                engine::AudioLoopMode mode = engine::AudioLoopMode::DoNotLoop) {
  auto sound = std::make_shared<AudioSfx>();
  sound->SetResourcePath(path);
  sound->clips = std::move(clips);
  sound->loopMode = mode;
  return sound;
}

class SfxVariants : public testing::Test {
 protected:
  SfxVariants() { audio.SetRecorder(&recorder); }
  ~SfxVariants() override { audio.SetRecorder(nullptr); }

  /// A variant's group: "pickup" and "bank", each with the variant's own clip.
  static std::shared_ptr<AudioSfxGroup> Group(const std::string& folder) {
    auto group = std::make_shared<AudioSfxGroup>();
    for (const std::string name : {"pickup", "bank"}) {
      group->soundFxs.push_back(Sound(folder + name, {{.clip = Clip(folder + "Clips/" + name)}}));
    }
    return group;
  }

  /// The remote configuration manager started with both groups under the remote variant.
  void StartWithVariant(int variant) {
    ASSERT_TRUE(engine::RemoteConfigClient::Of(runtime).SetSourceValues({{"I_SFX_VARIANT", variant}}));
    engine::SceneObject& object = runtime.CreateObject("RemoteConfigManager");
    object.SetActive(false);
    auto& manager = object.AddComponent<RemoteConfigManager>();
    manager.remoteConfig = std::make_shared<RemoteConfig>();
    manager.sfxGroups = {Group("Audio/Sfx/"), Group("Audio/Sfx2/")};
    object.SetActive(true);
  }

  engine::Runtime runtime;
  engine::Audio& audio = SilentKit(runtime);
  engine::AudioRecorder recorder;
};

struct VariantCase {
  const char* name;
  int variant;
  const char* heardFolder;  // nullptr: nothing registered, nothing heard
};

class SfxVariantChoice : public SfxVariants, public testing::WithParamInterface<VariantCase> {};

TEST_P(SfxVariantChoice, OnlyTheChosenGroupIsHeardUnderTheSharedNames) {
  const VariantCase& c = GetParam();
  StartWithVariant(c.variant);
  // The components hold the first variant's assets; the name alone picks the item.
  const std::shared_ptr<AudioSfx> held = Sound("Audio/Sfx/bank", {});
  const engine::AudioHandle played = held->Play();
  if (!c.heardFolder) {
    EXPECT_FALSE(played);
    EXPECT_EQ(audio.FindCategory("sfx"), nullptr);
    EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning,
                                          "Sfx Variant out of bounds : " + std::to_string(c.variant)));
    EXPECT_TRUE(recorder.Clips().empty());
    runtime.Frame(1.0 / 60.0);  // and the game goes on
    return;
  }
  ASSERT_TRUE(played);
  ASSERT_EQ(recorder.Clips().size(), 1u);
  EXPECT_EQ(recorder.Clips().front().item, "bank");
  EXPECT_EQ(recorder.Clips().front().clip, std::string(c.heardFolder) + "Clips/bank");
  EXPECT_EQ(audio.FindCategory("sfx")->Items().size(), 2u) << "one group's items, not both";
}

INSTANTIATE_TEST_SUITE_P(Variants, SfxVariantChoice,
                         testing::Values(VariantCase{"First", 1, "Audio/Sfx/"}, VariantCase{"Second", 2, "Audio/Sfx2/"},
                                         VariantCase{"OnePastTheLast", 3, nullptr}, VariantCase{"Zero", 0, nullptr},
                                         VariantCase{"Negative", -2, nullptr}),
                         [](const testing::TestParamInfo<VariantCase>& caseInfo) {
                           return std::string(caseInfo.param.name);
                         });

TEST_F(SfxVariants, AGroupRegistersEachSoundWithItsLoopModeAndClipsInOrder) {
  AudioSfxGroup group;
  group.soundFxs = {
      Sound("Audio/Sfx/crash_slide",
            {{.clip = Clip("Audio/Sfx/Clips/crash"), .volume = 0.5f, .randomPitch = 0.1f},
             {.clip = Clip("Audio/Sfx/Clips/crash_slide"), .volume = 0.7f},
             {.clip = Clip("Audio/Sfx/Clips/checkpoint"), .volume = 0.9f, .randomPitch = 0.05f}},
            engine::AudioLoopMode::IntroLoopOutro),
      Sound("Audio/Sfx/silence", {}),
      nullptr,  // an empty slot of the authored array adds nothing
  };
  group.AddToAudioKit();
  const engine::AudioCategory* sfx = audio.FindCategory("sfx");
  ASSERT_NE(sfx, nullptr);
  ASSERT_EQ(sfx->Items().size(), 2u);

  const engine::AudioItem& slide = sfx->Items()[0];
  EXPECT_EQ(slide.name, "crash_slide");
  EXPECT_EQ(slide.loopMode, engine::AudioLoopMode::IntroLoopOutro);
  ASSERT_EQ(slide.subItems.size(), 3u);
  const float volumes[] = {0.5f, 0.7f, 0.9f};
  const float pitches[] = {0.1f, 0.0f, 0.05f};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(slide.subItems[i].clip, group.soundFxs[0]->clips[i].clip) << i;
    EXPECT_FLOAT_EQ(slide.subItems[i].volume, volumes[i]) << i;
    EXPECT_FLOAT_EQ(slide.subItems[i].randomPitch, pitches[i]) << i;
  }

  const engine::AudioItem& silence = sfx->Items()[1];
  EXPECT_EQ(silence.name, "silence");
  EXPECT_TRUE(silence.subItems.empty()) << "a sound with no clips is an item with no sub-items";
  EXPECT_FALSE(group.soundFxs[1]->Play()) << "which plays nothing";

  // The intro-loop-outro sound plays as the kit's item: intro, then the loop; the stop plays the outro.
  ASSERT_TRUE(group.soundFxs[0]->Play());
  for (int i = 0; i < 120; ++i) runtime.Frame(1.0 / 60.0);
  audio.Stop("crash_slide");
  std::vector<std::size_t> heard;
  for (const engine::RecordedClip& clip : recorder.Clips()) heard.push_back(clip.subItem);
  EXPECT_EQ(heard, (std::vector<std::size_t>{0, 1, 2}));
}

TEST_F(SfxVariants, TheGlobalMuteSilencesEverySoundAndTheMusic) {
  AudioSfxGroup group;
  group.soundFxs = {Sound("Audio/Sfx/pickup", {{.clip = Clip("Audio/Sfx/Clips/pickup")}})};
  group.AddToAudioKit();
  // A music item as the music manager registers its tracks: a category of its own, played as the music.
  audio.NewCategory("music").AddItem({.name = "Gameplay",
                                      .loopMode = engine::AudioLoopMode::LoopClip,
                                      .subItems = {{.clip = Clip("Audio/Music/Gameplay", ".wav")}}});
  const std::shared_ptr<AudioSfx> levelMusic =
      Sound("Audio/Music/Gameplay", {}, engine::AudioLoopMode::LoopClip);  // the run mode's music asset

  for (bool muted : {true, false}) {
    SCOPED_TRACE(muted ? "muted" : "heard");
    audio.SetMuted(muted);
    const engine::AudioHandle sound = group.soundFxs[0]->Play();
    const engine::AudioHandle music = levelMusic->PlayMusic();
    ASSERT_TRUE(sound);
    ASSERT_TRUE(music);
    runtime.Frame(1.0 / 60.0);
    EXPECT_FLOAT_EQ(audio.Volume(sound), muted ? 0.0f : 1.0f);
    EXPECT_FLOAT_EQ(audio.Volume(music), muted ? 0.0f : 1.0f);
    EXPECT_TRUE(audio.IsPlaying(music)) << "muted music goes on, unheard";
    audio.StopMusic();
  }
}

}  // namespace
