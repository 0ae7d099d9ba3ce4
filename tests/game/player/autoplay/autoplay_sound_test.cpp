// A level played by the bot, heard through a recording of the audio kit: the
// pickups, the gates, the goal and the banking each play their own clip, from
// the sound variant the remote picked.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_recorder.h"
#include "engine/sdk/remote_config_client.h"
#include "game/player/autoplay/autoplay_bot.h"
#include "tests/game/run/mode/main_scene_fixture.h"
#include "tests/support/bot_harness.h"

namespace {

struct VariantCase {
  const char* name;
  int variant;
  std::string clips;  // the folder the variant's clips are in
};

class AutoplaySound : public run_mode_test::MainSceneTest, public testing::WithParamInterface<VariantCase> {
 protected:
  AutoplaySound() {
    engine::AudioOutput::Of(runtime).silent = true;  // channels that keep the frames' time
    engine::Audio::Of(runtime).SetRecorder(&recorder);
  }
  ~AutoplaySound() override { engine::Audio::Of(runtime).SetRecorder(nullptr); }

  /// Clips recorded for the item, each as the clip's resource path.
  std::vector<std::string> ClipsOf(const std::string& item) const {
    std::vector<std::string> clips;
    for (const engine::RecordedClip& clip : recorder.Clips()) {
      if (clip.item == item) clips.push_back(clip.clip);
    }
    return clips;
  }

  engine::AudioRecorder recorder;
};

TEST_P(AutoplaySound, ALevelPlayedThroughIsHeardEventByEvent) {
  const VariantCase& c = GetParam();
  ASSERT_TRUE(engine::RemoteConfigClient::Of(runtime).SetSourceValues({{"I_SFX_VARIANT", c.variant}}));
  LevelMode& mode = Enter(3);
  RunUntilLoaded(mode);
  AutoplaySettings settings;
  settings.levels = 1;
  settings.videos = false;  // no multiplier game: the panel goes straight on to the banking
  AutoplayBot& bot = test_support::InstallBot(runtime, std::make_unique<AutoplayBot>(settings));
  ASSERT_TRUE(test_support::PlayUntil(
      runtime, [&] { return !bot.Records().empty() && bot.Records().front().banked > 0; }, 60 * 180))
      << "the bot takes the level to the goal and banks";
  ASSERT_TRUE(test_support::PlayUntil(
      runtime, [&] { return !ClipsOf("bank").empty(); }, 60));
  const LevelRecord& record = bot.Records().front();
  ASSERT_GT(record.gates, 0) << "level 3 has gates";

  struct Heard {
    const char* event;
    const char* item;
  };
  for (const Heard& h : {Heard{"a bill picked up", "bill_pickup"}, Heard{"a gate passed", "stock_invest"},
                         Heard{"the goal's checkpoint", "checkpoint"}, Heard{"the finish line", "goal_fanfare"},
                         Heard{"the earnings banked", "bank"}}) {
    SCOPED_TRACE(h.event);
    const std::vector<std::string> clips = ClipsOf(h.item);
    ASSERT_FALSE(clips.empty());
    for (const std::string& clip : clips) EXPECT_EQ(clip, c.clips + h.item);
  }
  EXPECT_EQ(ClipsOf("stock_invest").size(), static_cast<std::size_t>(record.gates)) << "one whoosh per gate";
  EXPECT_EQ(ClipsOf("bank").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Variants, AutoplaySound,
                         testing::Values(VariantCase{"First", 1, "Audio/Sfx/Clips/"},
                                         VariantCase{"Second", 2, "Audio/Sfx2/Clips/"}),
                         [](const testing::TestParamInfo<VariantCase>& caseInfo) {
                           return std::string(caseInfo.param.name);
                         });

}  // namespace
