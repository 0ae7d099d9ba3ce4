/*
 * Checks how the standard player behaviour changes outfits: an upgrade turns the character and
 * swaps half way, a downgrade swaps at once and may slow the clock for a moment. Most tests dress
 * the runner with Wear, then set new money and call UpdateOutfit, so the gap between the two
 * amounts decides which way the outfit goes. Results are read from the outfit index, the yaw, the
 * effect objects and the runtime's clock, whose time scale other parts of the game can also write.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/player/behaviours/player_behaviour_standard.h"
#include "tests/game/player/behaviours/behaviour_fixture.h"

namespace behaviour_test {
namespace {

class StandardBehaviour : public BehaviourFixture<PlayerBehaviourStandard> {
 protected:
  StandardBehaviour() {
    // Half way falls at 0.4 s, so the spin test's samples at 0.2, 0.5 and 1.0 s lie before the
    // swap, after it and past the end.
    variables->player.upgradeDuration = 0.8f;
    variables->player.upgradeRotation = player_test::Line(0.0f, 0.0f, 1.0f, 1.0f);  // one turn
  }

  float TimeScale() { return runtime.GetClock().TimeScale(); }
};

TEST_F(StandardBehaviour, BeforeTheRunOrAfterAReviveAnUpgradeSwapsTheOutfitWithoutTheSpin) {
  for (GameState state : {GameState::Start, GameState::Revived}) {
    SCOPED_TRACE(static_cast<int>(state));
    // Both passes share one behaviour, so the old outfit goes back on first; otherwise the second
    // would start with outfit 2 already showing.
    Wear(5.0f);
    gameState->Set(state);
    SetMoney(25.0f);
    behaviour->UpdateOutfit(false);
    EXPECT_EQ(Outfit(), 2) << "at once";
    runtime.RunFrames(10, player_test::FRAME);
    EXPECT_FLOAT_EQ(behaviour->SpinProgress(), 0.0f);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
    EXPECT_FALSE(fxUpgrade->ActiveSelf()) << "no effect, no title";
  }
}

TEST_F(StandardBehaviour, ARunningUpgradeSpinsOnceAndSwapsTheOutfitHalfWay) {
  StartRunning();
  Wear(5.0f);
  SetMoney(25.0f);
  behaviour->UpdateOutfit(false);

  RunSeconds(0.2f);
  EXPECT_EQ(Outfit(), 0) << "before half way the old outfit still shows";
  // The sign is dropped because the direction of the turn does not matter here.
  EXPECT_GT(std::abs(Yaw()), 10.0f) << "the character is turning";
  RunSeconds(0.3f);
  EXPECT_EQ(Outfit(), 2);
  EXPECT_TRUE(fxUpgrade->ActiveSelf());
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(behaviour->SpinProgress(), 1.0f);
  EXPECT_NEAR(Yaw(), 0.0f, 1e-3f) << "faces forward again at the end";
  EXPECT_EQ(Outfit(), 2);
}

// The runner asks for the outfit every frame until it has changed: the spin
// must go on rather than start again each frame and never reach its half.
TEST_F(StandardBehaviour, RepeatedRequestsDuringTheSpinDoNotRestartIt) {
  StartRunning();
  Wear(5.0f);
  SetMoney(25.0f);
  // Thirty frames are 0.5 s, about 0.63 of the spin. Had the requests restarted it, progress would
  // stay near zero.
  for (int frame = 0; frame < 30; ++frame) {
    behaviour->UpdateOutfit(false);
    runtime.Frame(player_test::FRAME);
  }
  EXPECT_EQ(Outfit(), 2);
  EXPECT_GT(behaviour->SpinProgress(), 0.5f);
}

TEST_F(StandardBehaviour, AnUpgradeAfterTheRunEndedDoesNothing) {
  for (GameState state : {GameState::Dead, GameState::GameDone}) {
    SCOPED_TRACE(static_cast<int>(state));
    Wear(5.0f);
    gameState->Set(state);
    // Asks for outfit 3 directly, so it is the game state that refuses and not a comparison of
    // money.
    behaviour->UpgradeOutfit(3, false);
    RunSeconds(1.0f);
    EXPECT_EQ(Outfit(), 0);
  }
}

// Effect and slow motion are separate expectations because an instant loss still shows the effect
// but leaves the clock alone.
struct DowngradeCase {
  const char* name;
  float money;
  bool instant;
  bool effect;
  bool slowMotion;
};

TEST_F(StandardBehaviour, DowngradeShowsTheEffectAndHoldsTheGameUnlessBrokeOrInstant) {
  const DowngradeCase cases[] = {
      {"a loss on the track", 15.0f, false, true, true},
      {"an investment loss", 15.0f, true, true, false},
      {"broke: no title, no effect, no slow motion", 0.0f, false, false, false},
  };
  StartRunning();
  for (const DowngradeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Wear(35.0f);
    SetMoney(c.money);
    behaviour->UpdateOutfit(c.instant);
    EXPECT_EQ(Outfit(), character->GetOutfitIndex(c.money)) << "the outfit drops at once";
    EXPECT_EQ(fxDowngrade->ActiveSelf(), c.effect);
    EXPECT_FLOAT_EQ(TimeScale(), c.slowMotion ? PlayerBehaviourStandard::DOWNGRADE_TIME_SCALE : 1.0f);
    // Outlasts the hold, so the next case starts at full speed.
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f) << "back to full speed after the hold";
  }
}

TEST_F(StandardBehaviour, TheHoldLastsItsTimeInRealSeconds) {
  StartRunning();
  Wear(35.0f);
  SetMoney(15.0f);
  behaviour->UpdateOutfit(false);
  runtime.RunFrames(8, player_test::FRAME);  // 0.133 s of real time
  EXPECT_FLOAT_EQ(TimeScale(), PlayerBehaviourStandard::DOWNGRADE_TIME_SCALE);
  // Eleven frames are 0.183 s. A hold counted in slowed game time would still be running here.
  runtime.RunFrames(3, player_test::FRAME);
  EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(StandardBehaviour, AnAdThatStopsTheGameDuringTheHoldKeepsItStopped) {
  StartRunning();
  Wear(35.0f);
  SetMoney(15.0f);
  behaviour->UpdateOutfit(false);
  runtime.Frame(player_test::FRAME);
  // The stop comes after the hold has begun, so the end of the hold must not write full speed over
  // it.
  runtime.GetClock().SetTimeScale(0.0f);  // an interstitial opens
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
  EXPECT_FALSE(behaviour->HoldingTime());
}

TEST_F(StandardBehaviour, ADowngradeWhileAnAdHoldsTheGameLeavesTheTimeScaleAlone) {
  StartRunning();
  Wear(35.0f);
  // Here the clock stops before the downgrade, so neither the start nor the end of a hold may
  // touch it.
  runtime.GetClock().SetTimeScale(0.0f);
  SetMoney(15.0f);
  behaviour->UpdateOutfit(false);
  EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
}

TEST_F(StandardBehaviour, ALevelUnloadedDuringTheHoldGivesTheTimeBack) {
  StartRunning();
  Wear(35.0f);
  SetMoney(15.0f);
  behaviour->UpdateOutfit(false);
  runtime.Destroy(*runner);
  // The clock belongs to the runtime and outlives the runner; a scale left low would slow whatever
  // runs next.
  runtime.Frame(player_test::FRAME);
  EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(StandardBehaviour, ADowngradeDuringAnUpgradeSpinStopsTheSpin) {
  StartRunning();
  Wear(5.0f);
  SetMoney(25.0f);
  behaviour->UpdateOutfit(false);
  RunSeconds(0.2f);
  SetMoney(0.0f);
  behaviour->UpdateOutfit(true);
  // Runs past the 0.4 s mark, where a surviving spin would have put on outfit 2.
  RunSeconds(1.0f);
  EXPECT_EQ(Outfit(), 0) << "the spin did not put the higher outfit back";
  EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace behaviour_test
