// The game-over panel in the main scene: its two views and what each button does.

#include "game/screens/end_flow/game_over_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/app/main/main.h"
#include "game/player/player.h"
#include "game/run/levels/level_base.h"
#include "game/screens/hud/ingame_panel.h"
#include "tests/game/run/mode/main_scene_fixture.h"
#include "tests/game/run/mode/run_mode_fixture.h"
#include "tests/support/log_capture.h"

namespace {

class EndOfRunPanels : public run_mode_test::MainSceneTest {
 protected:
  /// Enters at level 3, waits for the load, and lets the runner die.
  GameOverPanel& Die(bool rewardedReady, bool rewardedSucceeds = true) {
    mode = &Enter(3);
    RunUntilLoaded(*mode);
    auto fakeAds = std::make_unique<run_mode_test::HeldAds>();
    ads = fakeAds.get();
    ads->rewardedReady = rewardedReady;
    ads->rewardedSucceeds = rewardedSucceeds;
    Main::Instance()->pelkoAds = std::move(fakeAds);
    auto recording = std::make_unique<run_mode_test::RecordingAnalytics>();
    analytics = recording.get();
    SaveGameManager::Instance()->SetAnalytics(analytics);
    Main::Instance()->analytics = std::move(recording);
    mode->gameState->SetAndInvoke(GameState::Dead);
    RunSeconds(1.3f);
    GameOverPanel* panel = Current<GameOverPanel>();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }

  LevelMode* mode = nullptr;
  run_mode_test::HeldAds* ads = nullptr;
  run_mode_test::RecordingAnalytics* analytics = nullptr;
};

TEST_F(EndOfRunPanels, AReadyVideoOffersTheReviveAndItsSuccessRevives) {
  GameOverPanel& panel = Die(true);
  EXPECT_FALSE(panel.InGameOverView());
  EXPECT_TRUE(panel.reviveView->ActiveSelf());
  EXPECT_FALSE(panel.gameOverViewRoot->ActiveSelf());
  panel.OnReviveClicked();
  EXPECT_EQ(ads->shown, std::vector<std::string>{"Revive"});
  EXPECT_EQ(mode->ReviveCount(), 1);
  EXPECT_NE(Current<IngamePanel>(), nullptr);
  EXPECT_TRUE(analytics->lines.empty());
}

TEST_F(EndOfRunPanels, AFailedReviveVideoTurnsToTheGameOverView) {
  GameOverPanel& panel = Die(true, false);
  panel.OnReviveClicked();
  EXPECT_TRUE(panel.InGameOverView());
  EXPECT_EQ(mode->ReviveCount(), 0);
  EXPECT_EQ(analytics->lines, std::vector<std::string>{"failed 3"});
}

TEST_F(EndOfRunPanels, NoVideoShowsTheGameOverViewAndRetryLoadsANewLevel) {
  GameOverPanel& panel = Die(false);
  EXPECT_TRUE(panel.InGameOverView());
  EXPECT_EQ(analytics->lines, std::vector<std::string>{"failed 3"});
  const engine::Ref<LevelBase> old(mode->Level());
  panel.OnRetryButton();
  panel.OnRetryButton();  // a second press does nothing
  EXPECT_TRUE(mode->IsLoading());
  EXPECT_FALSE(test_support::LogContains(engine::LogLevel::Info, "still loading"));
  RunUntilLoaded(*mode);
  EXPECT_FALSE(old);
  EXPECT_NE(mode->Level(), nullptr);
}

TEST_F(EndOfRunPanels, NoThanksFailsTheLevelAndLoadsANewOne) {
  GameOverPanel& panel = Die(true);
  panel.OnNoThanksClicked();
  EXPECT_EQ(analytics->lines, std::vector<std::string>{"failed 3"});
  EXPECT_TRUE(mode->IsLoading());
  panel.OnReviveClicked();  // the offer is answered
  EXPECT_EQ(mode->ReviveCount(), 0);
}

}  // namespace
