// The rewarded-video multiplier block: which game a level gets, the claim and
// tap-time games, declining, and a failed video.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screens/end_flow/multipliers/game_done_extra_multiplier.h"
#include "tests/game/screens/multipliers/multiplier_fixture.h"

namespace multipliers_test {
namespace {

// Plays the block of three rewarded-video games from showing to result. The saved level picks the
// game, a press on that game's button starts the video, and the answer given through ads settles
// the factor that the block reports once it is Done. One block serves a whole test, so loops show
// and hide it repeatedly and also check that each Show starts afresh.
class ExtraMultiplier : public MultiplierScene {
 protected:
  ExtraMultiplier() : block(MakeBlock()) {}

  void ShowAfterLevel(int level) {
    // The level must be set first, because Show chooses the game by it.
    manager->SetLevel(level);
    block.Show();
  }

  GameDoneExtraMultiplier& block;
};

TEST_F(ExtraMultiplier, TheLevelJustPlayedChoosesTheGameAndOnlyThatGameShows) {
  struct Case {
    int level;
    const char* game;
  };
  // In these rows the remainder of the level divided by 3 decides: 0 is the wheel, 1 the claim
  // game and 2 tap time, so 7 = 2 * 3 + 1 gives "Basic".
  const Case cases[] = {{3, "Wheel Game"}, {6, "Wheel Game"}, {9, "Wheel Game"}, {4, "Basic"},
                        {7, "Basic"},      {5, "Tap Time"},   {8, "Tap Time"}};
  for (const Case& c : cases) {
    ShowAfterLevel(c.level);
    ASSERT_NE(block.CurrentMultiplier(), nullptr) << c.level;
    EXPECT_EQ(block.CurrentMultiplier()->Owner().Name(), c.game) << c.level;
    for (const GameDoneMultiplyBase* game : block.Games()) {
      EXPECT_EQ(game->Owner().ActiveSelf(), game == block.CurrentMultiplier())
          << c.level << " " << game->Owner().Name();
    }
    EXPECT_FALSE(block.Done()) << c.level;
    // Suggestions pile up over the rows, so only the last one belongs to this level.
    EXPECT_EQ(ads.suggested.back(), block.CurrentMultiplier()->GetRvId()) << c.level;
    block.Hide();
  }
}

TEST_F(ExtraMultiplier, WithoutAReadyVideoTheGameIsChosenButNotShownAndItsClaimCannotBePressed) {
  ads.rewardedReady = false;
  ShowAfterLevel(4);
  EXPECT_EQ(block.CurrentMultiplier(), block.basic.Get());
  EXPECT_FALSE(block.basic->Owner().ActiveSelf());
  // The game was not shown, so Init is called by hand before its claim button is checked.
  block.basic->Init();
  EXPECT_FALSE(block.basic->claimBtn->interactable);
  EXPECT_TRUE(ads.suggested.empty());
  // With the game hidden, this button is what the player has left to press.
  EXPECT_TRUE(block.noThanksBtn->Owner().ActiveSelf());
}

TEST_F(ExtraMultiplier, TheClaimGameDoublesOnAWatchedVideo) {
  ShowAfterLevel(4);
  EXPECT_TRUE(block.basic->claimBtn->interactable);
  block.basic->claimBtn->Click();
  EXPECT_FALSE(block.basic->claimBtn->interactable);
  EXPECT_EQ(ads.shown, std::vector<std::string>{"Multiply_Button"});
  // The press alone does not finish the block; it waits for the video's answer.
  EXPECT_FALSE(block.Done());
  ads.Answer(true);
  EXPECT_TRUE(block.Done());
  EXPECT_EQ(block.Multiplier(), 2);
  EXPECT_TRUE(block.noThanksBtn->Owner().ActiveSelf());
}

TEST_F(ExtraMultiplier, AFailedVideoGivesFactorOneInEveryGame) {
  for (int level : {3, 4, 5}) {
    ShowAfterLevel(level);
    GameDoneMultiplyBase* game = block.CurrentMultiplier();
    // Just one of these three conditions holds for a level, so one video is started and answered
    // in each round.
    if (game == block.wheel.Get()) block.wheel->spinBtn->Click();
    if (game == block.basic.Get()) block.basic->claimBtn->Click();
    if (game == block.tapTime.Get()) block.tapTime->claimBtn->Click();
    ads.Answer(false);
    // No frame runs between the press and this check, so a failed video settles even the wheel
    // without waiting for a spin.
    EXPECT_TRUE(game->HasValue()) << level;
    EXPECT_EQ(game->Value(), 1) << level;
    EXPECT_TRUE(block.Done()) << level;
    EXPECT_EQ(block.Multiplier(), 1) << level;
    block.Hide();
  }
}

TEST_F(ExtraMultiplier, TheTapTimeClaimStopsTheMarkerAndPaysTheActiveZoneOrFive) {
  struct Case {
    int activeZone;  // -1: none
    int factor;
  };
  // The fixture's zones are worth 2, 3 and 4 in that order, so index 1 pays 3 and index 2 pays 4.
  // Index -1 matches no zone, which leaves the factor at 5.
  for (const Case c : {Case{1, 3}, Case{2, 4}, Case{-1, 5}}) {
    ShowAfterLevel(5);
    // The previous row's claim stopped the animator, so from the second row on this shows that
    // Show starts it again.
    EXPECT_TRUE(tapAnimator->Enabled());
    for (std::size_t i = 0; i < zones.size(); ++i) zones[i]->SetActive(static_cast<int>(i) == c.activeZone);
    block.tapTime->claimBtn->Click();
    EXPECT_FALSE(tapAnimator->Enabled());
    EXPECT_FALSE(block.noThanksBtn->Owner().ActiveSelf());
    EXPECT_EQ(ads.shown.back(), "Multiply_TapTime");
    ads.Answer(true);
    EXPECT_EQ(block.Multiplier(), c.factor) << c.activeZone;
    block.Hide();
  }
}

TEST_F(ExtraMultiplier, NoThanksEndsTheBlockWithFactorOneAndLocksItsButtons) {
  ShowAfterLevel(4);
  block.noThanksBtn->Click();
  EXPECT_TRUE(block.Done());
  EXPECT_EQ(block.Multiplier(), 1);
  // The list holds the buttons of all three games, so those of the two hidden games are locked as
  // well.
  for (const engine::Ref<engine::Button>& button : block.buttons) EXPECT_FALSE(button->interactable);
  ShowAfterLevel(4);  // the next end of level starts over
  EXPECT_FALSE(block.Done());
  for (const engine::Ref<engine::Button>& button : block.buttons) EXPECT_TRUE(button->interactable);
}

TEST_F(ExtraMultiplier, HideHidesTheBlockAndStopsTheWheelButKeepsTheChosenGame) {
  ShowAfterLevel(3);
  EXPECT_TRUE(block.wheel->IdleSpinning());
  block.Hide();
  EXPECT_FALSE(block.Owner().ActiveSelf());
  EXPECT_FALSE(block.wheel->IdleSpinning());
  // The choice outlives Hide, so the chosen game can still be asked for afterwards.
  EXPECT_EQ(block.CurrentMultiplier(), block.wheel.Get());
}

}  // namespace
}  // namespace multipliers_test
