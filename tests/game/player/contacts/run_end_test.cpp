/*
 * Checks how a run ends and how it starts again: death, revive, the touch that follows, and the
 * goal. The first end holds, so later kills or a finished game change nothing until Revive. Revive
 * only puts the runner back in place; OnFingerDown then returns it to Ingame and opens the
 * invincibility window. The goal tests run without a run mode, where OnGoal finishes the level by
 * itself.
 */
#include <gtest/gtest.h>

#include "engine/physics/collision.h"
#include "game/track/pickups/negative_pickup.h"
#include "tests/game/player/player_fixture.h"

namespace player_test {
namespace {

class RunEnd : public PlayerFixture {
 protected:
  RunEnd() {
    StartRunning();
    // Gives the runner more than the 2 units of track that a revive moves it back.
    runtime.RunFrames(60, FRAME);
  }
};

TEST_F(RunEnd, DeathStopsTheRunnerOnceForAll) {
  player->OnKill("RedFloor");
  EXPECT_EQ(State(), GameState::Dead);
  EXPECT_FALSE(Follower().Enabled());
  EXPECT_FALSE(player->capsule->Enabled());
  player->OnGameDone();
  player->OnKill("GoldDigger");
  EXPECT_EQ(State(), GameState::Dead) << "the first end of the run holds";
}

TEST_F(RunEnd, ReviveRestoresTenPutsTheRunnerBackCentredAndWaitsForATouch) {
  SetMoney(0.0f);
  // The hit flag, the steering target and the offset are all set away from their defaults, so that
  // the resets made by Revive can be seen.
  player->hasHitObstacle = true;
  steering->SetWantedX(1.5f);
  Follower().SetMotionOffset({1.5f, 0.0f});
  // Measured in units along the spline, since the step back is a length and not a percentage.
  const float diedAt = segmentA->CalculateLength(0.0, Follower().Percent());
  player->OnKill("GoldDigger");
  player->Revive();

  EXPECT_EQ(State(), GameState::Revived);
  EXPECT_TRUE(Follower().Enabled());
  EXPECT_NEAR(segmentA->CalculateLength(0.0, Follower().Percent()), diedAt - 2.0f, 1e-3f);
  EXPECT_FLOAT_EQ(Follower().MotionOffset().x, 0.0f);
  EXPECT_FLOAT_EQ(steering->WantedX(), 0.0f);
  EXPECT_FLOAT_EQ(Money(), 10.0f);
  EXPECT_FALSE(player->hasHitObstacle);
  const float z = runner->GetTransform().Position().z;
  runtime.RunFrames(30, FRAME);
  EXPECT_NEAR(runner->GetTransform().Position().z, z, 1e-4f) << "standing still until the next touch";
  EXPECT_FALSE(player->Invincible()) << "the window starts with the touch";
}

TEST_F(RunEnd, TheTouchAfterAReviveStartsTheInvincibilityWindow) {
  player->OnKill("GoldDigger");
  player->Revive();
  player->OnFingerDown(engine::Finger{});
  EXPECT_EQ(State(), GameState::Ingame);
  EXPECT_TRUE(player->capsule->Enabled());
  EXPECT_TRUE(player->Invincible());

  engine::SceneObject& negative = MakeTrigger(Layers::NegativeTrigger, {0.0f, 0.0f, 50.0f});
  negative.AddComponent<NegativePickup>();
  player->OnTriggerEnter(*negative.GetComponent<engine::BoxCollider>());
  // The negative takes nothing while the window is open.
  EXPECT_FLOAT_EQ(Money(), 10.0f);

  // The division drops any part of a frame, so two more are added: a window of 90.5 frames runs
  // 92.
  runtime.RunFrames(static_cast<int>(variables->player.reviveInvincibleDuration / FRAME) + 2, FRAME);
  EXPECT_FALSE(player->Invincible());
}

TEST_F(RunEnd, OutfitNormalizedWealthStaysBelowTheNextTier) {
  struct Case {
    float wealth;
    bool fourSteps;
    float expected;
  };
  // Wealth is divided by 10 and the fraction held at 0.9: 9.5 gives 0.9 instead of 0.95, so
  // rounding up cannot reach the next tier, and 500 stops at 4.9. With four steps 35 already gives
  // the top tier's 4.0, while 25 stays at 2.5.
  const Case cases[] = {
      {0.0f, false, 0.0f},   {5.0f, false, 0.5f},   {9.5f, false, 0.9f}, {25.0f, false, 2.5f}, {40.0f, false, 4.0f},
      {48.5f, false, 4.85f}, {500.0f, false, 4.9f}, {35.0f, true, 4.0f}, {25.0f, true, 2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wealth);
    remote->Override<"B_USE_FOUR_EOL_STAIRS">(c.fourSteps);
    earnings->Set(c.wealth);
    EXPECT_NEAR(player->OutfitNormalizedWealth(), c.expected, 1e-4f);
  }
}

TEST_F(RunEnd, AGoalWithoutTheRunModeEndsTheLevelAtOnceWithTheCelebration) {
  SetMoney(30.0f);
  engine::SceneObject& goalFx = runtime.CreateChild(*runner, "GoalFx");
  player->fxMoneyLoseGoal = &goalFx;
  player->OnGoal();
  EXPECT_TRUE(player->ReachedGoal());
  EXPECT_EQ(State(), GameState::GameDone);
  EXPECT_FALSE(Follower().IsFollowing());
  // The effect object must be off once the level has ended this way.
  EXPECT_FALSE(goalFx.ActiveSelf());
  EXPECT_FALSE(player->WillReachWinVehicle());
}

TEST_F(RunEnd, AGoalStepHigherThanTheCharacterEndsTheRunAndBouncesTheRunnerBack) {
  struct Case {
    const char* name;
    float stepTop;
    bool bounces;
  };
  // The step it can climb first: the other one ends the run.
  const Case cases[] = {{"a step below the character", -0.5f, false}, {"a step it cannot climb", 3.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set directly because OnGoal would already end the run here, before any step is touched.
    player->inGoal = true;
    steering->SetInputAllowed(true);
    // The centre lies half a unit under the wanted top and one unit ahead: a top of 3.0 puts it
    // 2.5 above the runner.
    const engine::Vec3 at = runner->GetTransform().Position() + engine::Vec3{0.0f, c.stepTop - 0.5f, 1.0f};
    engine::SceneObject& step = MakeTrigger(Layers::GoalFloorTrigger, at, "Step");
    // MakeTrigger builds a trigger, but a goal step is met as a solid collision.
    step.GetComponent<engine::BoxCollider>()->SetTrigger(false);
    runtime.RunFrames(1, FRAME);
    engine::Collision collision;
    collision.collider = step.GetComponent<engine::BoxCollider>();
    player->OnCollisionEnter(collision);
    EXPECT_EQ(State() == GameState::GameDone, c.bounces);
    EXPECT_EQ(pile->Owner().ActiveSelf(), !c.bounces);
    // The body must leave kinematic mode, or physics could not carry the runner backwards.
    EXPECT_EQ(runner->GetComponent<engine::Rigidbody>()->IsKinematic(), !c.bounces);
  }
  // Looks at the bounce of the last case. The track runs towards +z, so a negative z velocity
  // means backwards.
  runtime.RunFrames(1, FRAME);
  EXPECT_LT(runner->GetComponent<engine::Rigidbody>()->Velocity().z, -1.0f)
      << "pushed back against the track's direction";
}

}  // namespace
}  // namespace player_test
