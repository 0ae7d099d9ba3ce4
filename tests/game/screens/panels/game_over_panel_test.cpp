// The game-over panel in the main scene: the revive offer and its heart
// countdown, the game-over view, and what each answer does to the run: a
// level fails with exactly one failure report and one new level load.

#include "game/screens/game_over/game_over_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/mediation_ads.h"
#include "game/app/main/main.h"
#include "game/run/levels/level_base.h"
#include "game/screens/hud/ingame_panel.h"
#include "tests/game/hand_answered_ads.h"
#include "tests/game/run/mode/main_scene_fixture.h"
#include "tests/game/run/mode/run_mode_fixture.h"
#include "tests/support/log_capture.h"

namespace {

// Kills the runner in the main scene and then answers the panel as a player would, reading the
// outcome from the run mode, the ads and the analytics. Die must come first in a test: it enters
// the level, swaps in ads answered by hand and analytics that record their calls, and hands over
// to DieAgain for the death itself. The tests then press buttons, let the countdown run or answer
// the video, and most end in the shared check for one failure report and one load.
class GameOverPanelTest : public run_mode_test::MainSceneTest {
 protected:
  /// Enters at level 3, waits for the load, and lets the runner die.
  GameOverPanel& Die(bool rewardedReady) {
    // The screens start with a video ready, as they find the ads swapped in below.
    engine::MediationAds::Of(runtime).SetRewardedVideoLoaded(true);
    mode = &Enter(3);
    RunUntilLoaded(*mode);
    // The swap comes after the load, so the recorded calls begin with the death. The raw pointer
    // is taken before the move, because Main owns the object from then on.
    auto fakeAds = std::make_unique<game_test::HandAnsweredAds>();
    ads = fakeAds.get();
    Main::Instance()->pelkoAds = std::move(fakeAds);
    auto recording = std::make_unique<game_test::RecordingAnalytics>();
    analytics = recording.get();
    // The save manager gets the new recorder before Main's earlier analytics is replaced. Moving
    // the unique_ptr does not move the object, so this pointer stays good.
    SaveGameManager::Instance()->SetAnalytics(analytics);
    Main::Instance()->analytics = std::move(recording);
    return DieAgain(rewardedReady);
  }

  GameOverPanel& DieAgain(bool rewardedReady) {
    // Set before the death, because whether a video is ready then decides between the revive offer
    // and the game-over view.
    ads->rewardedReady = rewardedReady;
    mode->gameState->SetAndInvoke(GameState::Dead);
    // After this wait the panel is up and the heart still shows 5; the times in the tests are
    // counted from here.
    RunSeconds(1.3f);
    GameOverPanel* panel = Current<GameOverPanel>();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }

  static bool Interactable(const engine::Ref<engine::Button>& button) { return button->interactable; }

  /// The count the heart shows: the one number child that is on.
  static std::string ShownCount(const GameOverPanel& panel) {
    // Joins the digits of all active children, so 5 and 4 left on together would read "45" and
    // none would read "", and neither passes for a single count.
    std::string shown;
    for (int count = 1; count <= 5; ++count) {
      const engine::SceneObject* number = panel.reviveAnimator->Owner().Find("Count" + std::to_string(count));
      if (number && number->ActiveSelf()) shown += std::to_string(count);
    }
    return shown;
  }

  // Call this right after the answer, while the new level is still loading. The calls are compared
  // before and after the load, so a second report sent during it is caught too.
  void ExpectOneFailureAndOneLoad() {
    EXPECT_EQ(analytics->calls, std::vector<std::string>{"failed 3"});
    EXPECT_TRUE(mode->IsLoading());
    RunUntilLoaded(*mode);
    EXPECT_FALSE(test_support::LogContains(engine::LogLevel::Info, "still loading"));
    EXPECT_EQ(analytics->calls, std::vector<std::string>{"failed 3"});
  }

  // Null until Die fills them, and not owned here.
  LevelMode* mode = nullptr;
  game_test::HandAnsweredAds* ads = nullptr;
  game_test::RecordingAnalytics* analytics = nullptr;
};

TEST_F(GameOverPanelTest, AReadyVideoOffersTheReviveAndAWatchedVideoRevives) {
  GameOverPanel& panel = Die(true);
  EXPECT_FALSE(panel.InGameOverView());
  EXPECT_TRUE(panel.revive->ActiveSelf());
  EXPECT_FALSE(panel.gameOver->ActiveSelf());
  EXPECT_EQ(ads->suggested, std::vector<std::string>{"Revive"});
  EXPECT_EQ(ShownCount(panel), "5");

  panel.reviveButton->Click();
  panel.reviveButton->Click();  // the video is awaited: a second press does nothing
  EXPECT_EQ(ads->shown, std::vector<std::string>{"Revive"});
  EXPECT_FALSE(Interactable(panel.reviveButton));
  EXPECT_FALSE(Interactable(panel.noThanksButton));
  // Nothing answers the video before this call, so the checks above see the panel while it is
  // still waiting.
  ads->Answer(true);
  EXPECT_EQ(mode->ReviveCount(), 1);
  EXPECT_NE(Current<IngamePanel>(), nullptr);
  EXPECT_TRUE(analytics->calls.empty());
}

TEST_F(GameOverPanelTest, NoVideoAtDeathShowsTheGameOverViewAndRetryLoadsOnce) {
  GameOverPanel& panel = Die(false);
  EXPECT_TRUE(panel.InGameOverView());
  EXPECT_TRUE(panel.gameOver->ActiveSelf());
  EXPECT_FALSE(panel.revive->ActiveSelf());
  EXPECT_TRUE(ads->suggested.empty());
  // This Ref does not keep the level alive: it turns false once the old level is destroyed, which
  // is checked after the load.
  const engine::Ref<LevelBase> old(mode->Level());
  panel.retryButton->Click();
  panel.retryButton->Click();
  EXPECT_FALSE(Interactable(panel.retryButton));
  ExpectOneFailureAndOneLoad();
  EXPECT_FALSE(old);
  EXPECT_NE(mode->Level(), nullptr);
}

TEST_F(GameOverPanelTest, TheCountdownStepsDownAndItsEndTurnsToTheGameOverView) {
  GameOverPanel& panel = Die(true);
  // The count steps once a second: 5, 4, then 3 at 2.5 s. The next wait brings the total to 5.5 s,
  // past the end.
  RunSeconds(2.5f);
  EXPECT_EQ(ShownCount(panel), "3");
  EXPECT_FALSE(panel.InGameOverView());
  RunSeconds(3.0f);
  EXPECT_TRUE(panel.InGameOverView());
  EXPECT_TRUE(panel.gameOver->ActiveSelf());
  EXPECT_FALSE(Interactable(panel.reviveButton));
  // The end of the countdown has already reported the failure, so the retry below must load
  // without adding a second report.
  EXPECT_EQ(analytics->calls, std::vector<std::string>{"failed 3"});
  // Calls the handler directly, past the disabled button, to check that it refuses by itself.
  panel.OnReviveClicked();
  EXPECT_TRUE(ads->shown.empty());
  panel.retryButton->Click();
  ExpectOneFailureAndOneLoad();
}

TEST_F(GameOverPanelTest, AFailedVideoTurnsToTheGameOverViewOnceAndRetryWorks) {
  GameOverPanel& panel = Die(true);
  panel.reviveButton->Click();
  RunSeconds(6.0f);  // the countdown is frozen while the video is awaited
  EXPECT_FALSE(panel.InGameOverView());
  EXPECT_TRUE(analytics->calls.empty());
  ads->Answer(false);
  EXPECT_TRUE(panel.InGameOverView());
  EXPECT_EQ(mode->ReviveCount(), 0);
  // Longer than a whole count again: a countdown that resumed after the failed video would have
  // time to run out and report once more.
  RunSeconds(6.0f);
  panel.retryButton->Click();
  ExpectOneFailureAndOneLoad();
}

TEST_F(GameOverPanelTest, DecliningCountsOnceAndFreezesTheCountdown) {
  GameOverPanel& panel = Die(true);
  // Leaves less than a second on the count, so a countdown that was not frozen would soon run out
  // during the load below.
  RunSeconds(4.5f);
  panel.noThanksButton->Click();
  panel.noThanksButton->Click();
  panel.reviveButton->Click();
  EXPECT_FALSE(Interactable(panel.noThanksButton));
  EXPECT_FALSE(Interactable(panel.reviveButton));
  EXPECT_TRUE(ads->shown.empty());
  EXPECT_EQ(mode->ReviveCount(), 0);
  ExpectOneFailureAndOneLoad();
  EXPECT_FALSE(panel.InGameOverView());  // the countdown never ran out after the answer
}

TEST_F(GameOverPanelTest, ShownAgainAfterAReviveTheCountdownStartsOver) {
  GameOverPanel& first = Die(true);
  RunSeconds(3.5f);
  first.reviveButton->Click();
  ads->Answer(true);
  ASSERT_EQ(mode->ReviveCount(), 1);

  GameOverPanel& again = DieAgain(true);
  // The same panel object is reused, so the buttons disabled by the first answer and the spent
  // count have to be reset on showing.
  EXPECT_EQ(&again, &first);
  EXPECT_TRUE(Interactable(again.reviveButton));
  EXPECT_TRUE(Interactable(again.noThanksButton));
  EXPECT_EQ(ShownCount(again), "5");
  // The first showing used 3.5 s. A count that carried on would end after another 1.5 s, while a
  // fresh one lasts past 4.5 s and is over by 5.5 s.
  RunSeconds(4.5f);
  EXPECT_FALSE(again.InGameOverView());
  RunSeconds(1.0f);
  EXPECT_TRUE(again.InGameOverView());
  EXPECT_EQ(analytics->calls, std::vector<std::string>{"failed 3"});
}

}  // namespace
