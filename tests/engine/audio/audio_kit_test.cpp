/*
 * Checks the audio kit through its public calls: items and categories, volumes and mutes, music
 * fades, mixer snapshots, sources, channel limits and loop modes. Each parameterised test runs
 * twice, once on SDL's dummy driver and once on a silent kit, so its expectations must hold for
 * both. A test fills categories with generated tone clips, plays them by item name, keeps the
 * returned handle, steps frames and then asks the kit about that handle. Fades are timed in frames
 * of fixed length; the loop mode test also lets real time pass, because a device plays at its own
 * pace. The last test needs the device, as it counts SDL_mixer's channels.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "tests/engine/audio/audio_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using audio_test::AudioFixture;
using audio_test::Tone;
using engine::Audio;
using engine::AudioHandle;
using engine::AudioItem;
using engine::AudioLoopMode;
using engine::AudioMixer;
using engine::AudioSource;
using engine::LogLevel;
using engine::MusicOptions;

// A frame is 1/16 second, so a fade of 1.0 s takes 16 frames and four frames make 0.25 s.
constexpr double kFrame = 0.0625;  // exact in binary: fades end on the frame they should

// Derived fixtures must start the runtime in their constructors, since Frames() and
// RealTimeUntil() both go through Runtime().
struct AudioKitBase : AudioFixture {
  /// A looping item that never ends by itself while a test runs.
  AudioItem Looping(const std::string& name, float subVolume = 1.0f) {
    // A single sub-item; subVolume is the clip's own factor, which the kit multiplies with the
    // play and category volumes.
    return {.name = name,
            .loopMode = AudioLoopMode::LoopClip,
            .subItems = {{.clip = ToneClip(name + ".wav", {.seconds = 0.5}), .volume = subVolume}}};
  }
  // The clip file is named after the item, so two items of one name write the same file. Give
  // items different names wherever the clip's length matters.
  AudioItem OneShot(const std::string& name, double seconds) {
    return {.name = name, .subItems = {{.clip = ToneClip(name + ".wav", {.seconds = seconds})}}};
  }
  void Frames(int count) { Runtime().RunFrames(count, kFrame); }
  /// Steps frames in real time until done() or the timeout; false on timeout.
  bool RealTimeUntil(const std::function<bool()>& done, int timeoutMs = 3000) {
    // Counts sleeps instead of reading a clock: 3000 ms means at most 300 rounds, which may take
    // somewhat longer. Each round sleeps 10 ms and steps a frame of 0.01 s, so device playback and
    // a silent kit's frame time move on by about the same amount.
    for (int waited = 0; waited < timeoutMs; waited += 10) {
      if (done()) return true;
      SDL_Delay(10);
      Runtime().Frame(0.01);
    }
    // The last frame stepped may be the one that met the condition, so it is asked once more.
    return done();
  }
};

// Every behaviour of the kit holds on the device and on a silent kit alike.
struct AudioKit : AudioKitBase, testing::WithParamInterface<bool> {
  // The output is chosen here, before the test body runs, because Kit() dereferences the runtime.
  // True means the silent kit, in step with the names given below.
  AudioKit() {
    if (GetParam()) {
      StartSilent();
    } else {
      Start();
    }
  }
};

// testing::Bool() yields false and true; the lambda turns them into the suffixes Device and
// Silent, so a failure tells which output it came from.
INSTANTIATE_TEST_SUITE_P(Outputs, AudioKit, testing::Bool(), [](const testing::TestParamInfo<bool>& caseInfo) {
  return caseInfo.param ? "Silent" : "Device";
});

// Start() falls back on the "dummy" driver, so SDL opens a device without needing a sound card.
struct AudioKitOnDevice : AudioKitBase {
  AudioKitOnDevice() { Start(); }
};

TEST_P(AudioKit, CategoriesHoldItemsByName) {
  Audio& audio = Kit();
  engine::AudioCategory& sfx = audio.NewCategory("sfx");
  EXPECT_EQ(&audio.NewCategory("sfx"), &sfx) << "asking again gives the same category";
  sfx.AddItem(OneShot("coin", 0.1));
  // Both categories now hold a "coin", so a search over the whole kit has two candidates.
  audio.NewCategory("ui").AddItem(OneShot("coin", 0.2));
  audio.NewCategory("ui").AddItem(OneShot("click", 0.1));
  EXPECT_EQ(audio.FindItem("coin"), sfx.FindItem("coin")) << "categories are searched in the order they were made";
  EXPECT_NE(audio.FindItem("click"), nullptr);
  EXPECT_EQ(audio.FindItem("missing"), nullptr);

  // Adding under a taken name replaces the item: the count stays at 1 and the new loop mode is the
  // one found.
  sfx.AddItem({.name = "coin", .loopMode = AudioLoopMode::LoopClip, .subItems = {}});
  EXPECT_EQ(sfx.Items().size(), 1u);
  EXPECT_EQ(sfx.FindItem("coin")->loopMode, AudioLoopMode::LoopClip);
  EXPECT_TRUE(test_support::LogContains(LogLevel::Warning, "item \"coin\" of category \"sfx\" replaced"));

  // No category "vo" exists yet, so AddTable has to make it before it can hold the table's items.
  engine::AudioItemTable table;
  table.category = "vo";
  table.items = {OneShot("hello", 0.1)};
  audio.AddTable(table);
  ASSERT_NE(audio.FindCategory("vo"), nullptr);
  EXPECT_NE(audio.FindCategory("vo")->FindItem("hello"), nullptr);
}

TEST_P(AudioKit, ItemsThatCannotPlayGiveNoHandle) {
  Audio& audio = Kit();
  engine::AudioCategory& sfx = audio.NewCategory("sfx");
  // Three ways to have nothing to play: no sub-items at all, a clip whose file does not exist, and
  // a sub-item without a clip. All three can be added; the failure shows only as an empty handle
  // from Play().
  sfx.AddItem({.name = "empty", .subItems = {}});
  sfx.AddItem({.name = "broken", .subItems = {{.clip = engine::AudioClip::FromFile(Path("none.wav").string())}}});
  sfx.AddItem({.name = "no clip", .subItems = {{}}});

  EXPECT_FALSE(audio.Play("empty")) << "an item without sub-items plays nothing";
  EXPECT_FALSE(audio.Play("no clip"));
  EXPECT_FALSE(audio.Play("unknown"));
  // The repeat is deliberate: the count below stays at 1 only if the second miss is not logged.
  EXPECT_FALSE(audio.Play("unknown"));
  EXPECT_EQ(test_support::CountLog(LogLevel::Warning, "no audio item named \"unknown\""), 1) << "logged once per name";

  test_support::ExpectErrorLog("cannot load clip");
  EXPECT_FALSE(audio.Play("broken"));
  EXPECT_FALSE(audio.Play("broken")) << "the failed decode is remembered, not logged again";
  EXPECT_EQ(test_support::CountLog(LogLevel::Error, "cannot load clip"), 1);
}

TEST_P(AudioKit, APlayKeepsThePitchItWasAskedFor) {
  Audio& audio = Kit();
  audio.NewCategory("sfx").AddItem(OneShot("chime", 0.2));
  // Pitch belongs to the single play, not to the item. The earlier chimes may still sound when the
  // next one starts, and each handle must answer for its own.
  for (float pitch : {1.0f, 1.5f, 0.5f}) {
    const AudioHandle handle = audio.Play("chime", 1.0f, pitch);
    ASSERT_TRUE(handle) << pitch;
    EXPECT_FLOAT_EQ(audio.Pitch(handle), pitch);
  }
  EXPECT_FLOAT_EQ(audio.Pitch(audio.Play("chime")), 1.0f) << "unpitched by default";
  EXPECT_EQ(audio.Pitch(AudioHandle{}), 0.0f) << "nothing playing";
}

TEST_P(AudioKit, VolumeCombinesClipPlayCategoryAndMutes) {
  Audio& audio = Kit();
  engine::AudioCategory& sfx = audio.NewCategory("sfx");
  sfx.AddItem(Looping("hum", 0.8f));
  sfx.AddItem(Looping("theme"));
  sfx.SetVolume(0.5f);
  // The factors multiply: hum is 0.8 (clip) * 0.5 (play) * 0.5 (category) = 0.2, and theme is 1.0
  // * 0.6 * 0.5 = 0.3.
  const AudioHandle sound = audio.Play("hum", 0.5f);
  const AudioHandle music = audio.PlayMusic("theme", {.volume = 0.6f});
  ASSERT_TRUE(sound);
  ASSERT_TRUE(music);

  struct Case {
    const char* name;
    bool muted;
    bool soundsMuted;
    float sound;
    float music;
  };
  // The two mutes are independent switches, so all four combinations are tried. The rows share the
  // same two looping sounds, and the third row shows that the music comes back once the global
  // mute is lifted.
  const std::vector<Case> cases = {
      {"nothing muted", false, false, 0.8f * 0.5f * 0.5f, 0.6f * 0.5f},
      {"global mute silences the music too", true, false, 0.0f, 0.0f},
      {"sound mute leaves the music", false, true, 0.0f, 0.6f * 0.5f},
      {"both", true, true, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    audio.SetMuted(c.muted);
    audio.SetSoundsMuted(c.soundsMuted);
    Frames(1);
    EXPECT_FLOAT_EQ(audio.Volume(sound), c.sound);
    EXPECT_FLOAT_EQ(audio.Volume(music), c.music);
    EXPECT_TRUE(audio.IsPlaying(sound)) << "muted sounds go on playing unheard";
  }
  // Category volumes are clamped, so 3.0 reads back as 1.0.
  sfx.SetVolume(3.0f);
  EXPECT_FLOAT_EQ(sfx.Volume(), 1.0f);
}

TEST_P(AudioKit, MusicCrossFadesOverRealTime) {
  Audio& audio = Kit();
  audio.NewCategory("music").AddItem(Looping("idle"));
  audio.NewCategory("music").AddItem(Looping("gameplay"));
  Runtime().GetClock().SetTimeScale(0.0f);  // fades go on while the game is paused

  const AudioHandle idle = audio.PlayMusic("idle", {.fadeSeconds = 1.0f});
  // Before any frame has run the fade stands at its start, so the music is already playing but
  // silent.
  EXPECT_FLOAT_EQ(audio.Volume(idle), 0.0f);
  Frames(8);
  EXPECT_FLOAT_EQ(audio.Volume(idle), 0.5f);
  Frames(8);
  EXPECT_FLOAT_EQ(audio.Volume(idle), 1.0f);

  const AudioHandle gameplay = audio.PlayMusic("gameplay", {.fadeSeconds = 2.0f});
  // Music() names the new music at once, although the old one still sounds while it fades out.
  EXPECT_EQ(audio.Music(), gameplay);
  // Each row gives frames to step and the volumes expected then, for idle and gameplay. Over the 2
  // s fade, 8 frames are 0.5 s (a quarter), 16 more reach 1.5 s (three quarters) and the last 8
  // complete it. The two volumes add up to 1 at each stop.
  const std::vector<std::pair<int, std::pair<float, float>>> timeline = {
      {8, {0.75f, 0.25f}}, {16, {0.25f, 0.75f}}, {8, {0.0f, 1.0f}}};
  for (const auto& [frames, volumes] : timeline) {
    Frames(frames);
    EXPECT_FLOAT_EQ(audio.Volume(idle), volumes.first);
    EXPECT_FLOAT_EQ(audio.Volume(gameplay), volumes.second);
  }
  EXPECT_FALSE(audio.IsPlaying(idle)) << "the old music ends once faded out";
  EXPECT_TRUE(audio.IsMusicPlaying());

  audio.StopMusic(0.5f);
  EXPECT_FALSE(audio.IsMusicPlaying()) << "a music being stopped no longer counts as playing";
  // Four frames are 0.25 s, half of the 0.5 s fade, so the handle still has a volume to read. Four
  // more end it.
  Frames(4);
  EXPECT_FLOAT_EQ(audio.Volume(gameplay), 0.5f);
  Frames(4);
  EXPECT_FALSE(audio.IsPlaying(gameplay));
}

TEST_P(AudioKit, MusicWithoutFadeSwitchesAtOnceAndMissingMusicKeepsTheOld) {
  Audio& audio = Kit();
  audio.NewCategory("music").AddItem(Looping("a"));
  audio.NewCategory("music").AddItem(Looping("b"));
  const AudioHandle a = audio.PlayMusic("a");
  EXPECT_FLOAT_EQ(audio.Volume(a), 1.0f);
  // The failed call returns an empty handle and must not stop "a" first, or a misspelt name would
  // leave the game without music.
  EXPECT_FALSE(audio.PlayMusic("missing"));
  EXPECT_EQ(audio.Music(), a) << "a music that cannot play leaves the current one";
  const AudioHandle b = audio.PlayMusic("b");
  EXPECT_FALSE(audio.IsPlaying(a));
  EXPECT_TRUE(audio.IsPlaying(b));
  audio.Stop("b");
  EXPECT_FALSE(audio.IsMusicPlaying()) << "stop by name reaches the music too";
}

TEST_P(AudioKit, DelayedMusicWaitsBeforeItsFadeIn) {
  Audio& audio = Kit();
  audio.NewCategory("music").AddItem(Looping("theme"));
  // The delay comes first and the fade is counted from its end: 8 frames wait out 0.5 s with the
  // volume at 0, then 4 frames cover half of the 0.5 s fade. The handle counts as playing during
  // the wait.
  const AudioHandle music = audio.PlayMusic("theme", {.delay = 0.5f, .fadeSeconds = 0.5f});
  EXPECT_TRUE(audio.IsPlaying(music));
  Frames(8);
  EXPECT_FLOAT_EQ(audio.Volume(music), 0.0f);
  Frames(4);
  EXPECT_FLOAT_EQ(audio.Volume(music), 0.5f);
}

TEST_P(AudioKit, SnapshotsMoveGroupVolumesOverTime) {
  Audio& audio = Kit();
  AudioMixer mixer;
  // Groups carry their starting volumes. A snapshot lists only the groups it moves, and "Sfx" is
  // left out of both to show that it keeps its 0.8.
  mixer.groups = {{"Music.1", 1.0f}, {"Music.2", 0.0f}, {"Sfx", 0.8f}};
  mixer.snapshots = {{"Music.1", {{"Music.1", 1.0f}, {"Music.2", 0.0f}}},
                     {"Music.2", {{"Music.1", 0.0f}, {"Music.2", 1.0f}}}};
  audio.AddMixer(mixer);
  audio.AddMixer(mixer);  // a second add changes nothing
  EXPECT_TRUE(audio.HasMixerGroup("Music.2"));
  EXPECT_FLOAT_EQ(audio.MixerGroupVolume("Music.2"), 0.0f);
  EXPECT_FLOAT_EQ(audio.MixerGroupVolume(""), 1.0f);
  // A group that no mixer declares reads as full volume, so a mistyped group name does not silence
  // a sound.
  EXPECT_FLOAT_EQ(audio.MixerGroupVolume("unknown"), 1.0f);

  ASSERT_TRUE(audio.TransitionToSnapshot("Music.2", 1.0f));
  Frames(4);
  EXPECT_FLOAT_EQ(audio.MixerGroupVolume("Music.1"), 0.75f);
  EXPECT_FLOAT_EQ(audio.MixerGroupVolume("Music.2"), 0.25f);
  EXPECT_FLOAT_EQ(audio.MixerGroupVolume("Sfx"), 0.8f) << "groups the snapshot does not list stay";

  // A new transition starts from where the groups are now.
  ASSERT_TRUE(audio.TransitionToSnapshot("Music.1", 0.5f));
  // Music.1 stood at 0.75 when the 0.5 s transition began, so four frames take it halfway from
  // there to 1.0: 0.75 + 0.25 * 0.5 = 0.875.
  Frames(4);
  EXPECT_FLOAT_EQ(audio.MixerGroupVolume("Music.1"), 0.875f);
  Frames(4);
  EXPECT_FLOAT_EQ(audio.MixerGroupVolume("Music.1"), 1.0f);

  ASSERT_TRUE(audio.TransitionToSnapshot("Music.2", 0.0f));
  EXPECT_FLOAT_EQ(audio.MixerGroupVolume("Music.2"), 1.0f) << "time 0 applies at once";
  // An unknown snapshot is refused with false and a warning.
  EXPECT_FALSE(audio.TransitionToSnapshot("Music.3", 1.0f));
  EXPECT_TRUE(test_support::LogContains(LogLevel::Warning, "no mixer snapshot named \"Music.3\""));
}

TEST_P(AudioKit, SourcesFollowTheirMixerGroup) {
  Audio& audio = Kit();
  AudioMixer mixer;
  mixer.groups = {{"Music.1", 1.0f}, {"Music.2", 0.0f}};
  mixer.snapshots = {{"Music.2", {{"Music.1", 0.0f}, {"Music.2", 1.0f}}}};
  audio.AddMixer(mixer);
  engine::SceneObject& manager = Runtime().CreateObject("MusicManager");
  AudioSource& first = manager.AddComponent<AudioSource>();
  AudioSource& second = manager.AddComponent<AudioSource>();
  first.outputGroup = "Music.1";
  second.outputGroup = "Music.2";
  // Both sources play from the start, the second unheard because its group is at 0. The transition
  // can then bring it up without a new Play().
  for (AudioSource* source : {&first, &second}) {
    source->clip = ToneClip("track.wav", {.seconds = 0.5});
    source->loop = true;
    source->Play();
  }
  ASSERT_TRUE(first.IsPlaying());
  ASSERT_TRUE(second.IsPlaying());
  audio.TransitionToSnapshot("Music.2", 1.0f);
  Frames(8);
  EXPECT_FLOAT_EQ(audio.Volume(first.Handle()), 0.5f);
  EXPECT_FLOAT_EQ(audio.Volume(second.Handle()), 0.5f);

  // The source's volume multiplies with its group's, 0.5 * 0.5 = 0.25, and the change can be read
  // without stepping a frame.
  second.SetVolume(0.5f);
  EXPECT_FLOAT_EQ(audio.Volume(second.Handle()), 0.25f);
  first.Pause();
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(first.IsPaused());
  first.UnPause();
  EXPECT_TRUE(first.IsPlaying());

  // The handle is taken before the object is switched off, so that the kit can be asked about that
  // very sound afterwards.
  const AudioHandle playing = first.Handle();
  manager.SetActive(false);
  EXPECT_FALSE(audio.IsPlaying(playing)) << "deactivating the object stops its sources";
  first.Play();
  EXPECT_FALSE(first.IsPlaying()) << "an inactive source does not play";
}

TEST_P(AudioKit, StopByNameEndsEverySoundOfTheItem) {
  Audio& audio = Kit();
  audio.NewCategory("sfx").AddItem(Looping("engine"));
  audio.NewCategory("sfx").AddItem(Looping("wind"));
  const AudioHandle a = audio.Play("engine");
  const AudioHandle b = audio.Play("engine");
  const AudioHandle wind = audio.Play("wind");
  EXPECT_TRUE(audio.IsItemPlaying("engine"));
  audio.Stop("engine");
  EXPECT_FALSE(audio.IsPlaying(a));
  EXPECT_FALSE(audio.IsPlaying(b));
  EXPECT_FALSE(audio.IsItemPlaying("engine"));
  EXPECT_TRUE(audio.IsPlaying(wind));
  EXPECT_TRUE(audio.IsItemPlaying("wind"));
  audio.SetPaused(wind, true);
  EXPECT_FALSE(audio.IsItemPlaying("wind")) << "a paused sound is not playing";
  // Resumed before the fade, so that the fade below acts on a playing sound. Stop() with a time
  // keeps the handle alive until the volume reaches 0.
  audio.SetPaused(wind, false);

  audio.Stop(wind, 0.5f);
  Frames(4);
  EXPECT_FLOAT_EQ(audio.Volume(wind), 0.5f);
  Frames(4);
  EXPECT_FALSE(audio.IsPlaying(wind));
}

TEST_P(AudioKit, BusyChannelsRefuseNewSoundsWithAWarning) {
  Audio& audio = Kit();
  audio.NewCategory("sfx").AddItem(Looping("hum"));
  std::vector<AudioHandle> handles;
  // Fills every channel of the pool with sounds that never end by themselves, so no channel can
  // come free before the next play is tried.
  for (int i = 0; i < engine::VoicePool::kChannels; ++i) handles.push_back(audio.Play("hum"));
  EXPECT_TRUE(std::all_of(handles.begin(), handles.end(), [](AudioHandle h) { return static_cast<bool>(h); }));
  EXPECT_FALSE(audio.Play("hum"));
  EXPECT_TRUE(test_support::LogContains(LogLevel::Warning, "channels are busy"));
  audio.Stop(handles.front());
  EXPECT_TRUE(audio.Play("hum")) << "a stopped sound frees its channel";
}

TEST_P(AudioKit, LoopModesDecideWhenASoundEnds) {
  Audio& audio = Kit();
  engine::AudioCategory& sfx = audio.NewCategory("sfx");
  const Tone shortTone{.seconds = 0.05};
  // Each sub-item gets its own file by adding its index to the item name, and all of them last
  // 0.05 s.
  auto item = [&](const std::string& name, AudioLoopMode mode, int clips) {
    AudioItem made{.name = name, .loopMode = mode, .subItems = {}};
    for (int i = 0; i < clips; ++i)
      made.subItems.push_back({.clip = ToneClip(name + std::to_string(i) + ".wav", shortTone)});
    sfx.AddItem(made);
  };
  item("once", AudioLoopMode::DoNotLoop, 2);
  item("sequence then last", AudioLoopMode::PlaySequenceAndLoopLast, 2);
  item("loop sequence", AudioLoopMode::LoopSequence, 2);
  item("intro loop outro", AudioLoopMode::IntroLoopOutro, 3);

  const AudioHandle once = audio.Play("once");
  const AudioHandle loopLast = audio.Play("sequence then last");
  const AudioHandle loopAll = audio.Play("loop sequence");
  const AudioHandle introLoop = audio.Play("intro loop outro");
  ASSERT_TRUE(RealTimeUntil([&] { return !audio.IsPlaying(once); }));
  // Real time and frame time both move on by 0.2 s, the length of four clips. Whichever one the
  // output follows, the looping items have had time to run out if they were going to.
  SDL_Delay(200);
  Runtime().Frame(0.2);
  EXPECT_TRUE(audio.IsPlaying(loopLast));
  EXPECT_TRUE(audio.IsPlaying(loopAll));
  EXPECT_TRUE(audio.IsPlaying(introLoop));

  // For this mode a stop by name is not the end: the handle stays valid through the third clip,
  // and only then does the sound finish.
  audio.Stop("intro loop outro");
  EXPECT_TRUE(audio.IsPlaying(introLoop)) << "stopping goes on to the outro";
  EXPECT_TRUE(RealTimeUntil([&] { return !audio.IsPlaying(introLoop); })) << "the outro plays once";
}

// The mixer's channels are the process's: runtimes side by side must neither
// play on nor stop each other's, and one that goes away gives its channels back.
TEST_F(AudioKitOnDevice, RuntimesSideBySideKeepToTheirOwnChannels) {
  Audio& audio = Kit();
  audio.NewCategory("sfx").AddItem(OneShot("long", 2.0));
  const AudioHandle kept = audio.Play("long");
  ASSERT_TRUE(kept);
  // Mix_AllocateChannels(-1) changes nothing and returns the current number of channels.
  const int mixerChannels = Mix_AllocateChannels(-1);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    auto other = std::make_unique<engine::Runtime>();
    Audio& otherAudio = Audio::Of(*other);
    otherAudio.NewCategory("sfx").AddItem(Looping("hum"));
    // The other kit gets its full number of channels although this one holds a sound, so the limit
    // applies to each runtime.
    for (int i = 0; i < engine::VoicePool::kChannels; ++i) ASSERT_TRUE(otherAudio.Play("hum")) << i;
    other->RunFrames(2, kFrame);
    other.reset();
    // A frame lets this kit notice if its channel was halted when the other runtime ended.
    Frames(1);
    EXPECT_TRUE(audio.IsPlaying(kept)) << "the other runtime's sounds and its end leave this one's alone";
    // The number grows by one pool in the first round and stays there. If channels were not given
    // back, the second round would show two pools more.
    EXPECT_EQ(Mix_AllocateChannels(-1), mixerChannels + engine::VoicePool::kChannels) << "its channels are reused";
  }
}

}  // namespace
