/*
 * Plays the main scene with the bot in three fresh runtimes and prints how often the warning about
 * busy audio channels was logged. It has no expectations, so its result is the printed text.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "game/player/autoplay/autoplay_bot.h"
#include "tests/game/run/mode/main_scene_fixture.h"
#include "tests/support/bot_harness.h"
#include "tests/support/log_capture.h"

namespace {
class ZZAudio : public run_mode_test::MainSceneTest {};
TEST_F(ZZAudio, Rounds) {
  // Set before the loop creates its runtimes, so that their audio finds the dummy driver.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (int round = 0; round < 3; ++round) {
    auto rt = std::make_unique<engine::Runtime>();
    RegisterGameTypes();
    engine::Resources& resources = engine::Resources::Of(*rt);
    resources.SetContentRoot(ContentFolder());
    resources.InstallSceneSource(*rt);
    // All rounds use the same folder, so what one round saves is there for the next.
    SaveLocation::Of(*rt).SetFolder(data.Path());
    engine::Preferences::Of(*rt).SetFolder(data.Path());
    test_support::InstallBot(*rt, std::make_unique<AutoplayBot>(AutoplaySettings{}));
    rt->LoadScene("Main");
    // 3000 frames of 1/60 second are 50 seconds of game time per round, with a line printed every
    // 500 frames.
    for (int i = 0; i < 3000; ++i) {
      rt->Frame(1.0 / 60.0);
      if (i % 500 == 0) fprintf(stderr, "round %d frame %d busy-so-far %d\n", round, i, test_support::CountLog(engine::LogLevel::Warning, "channels are busy"));
    }
    fprintf(stderr, "round %d hasdevice %d busy %d\n", round, engine::Audio::Of(*rt).HasDevice(), test_support::CountLog(engine::LogLevel::Warning, "channels are busy"));
  }
}
}
