/*
 * Checks the rules the runner applies as frames pass: walls, braking, red floor, bankruptcy and
 * falling. Each test starts the run with a touch, sets up one situation by hand, runs a known
 * number of frames and reads the outcome. At 60 frames a second, the frame counts stand for times
 * that are compared with the tuned intervals.
 */
#include <gtest/gtest.h>

#include "game/track/obstacles/jump_pad.h"
#include "tests/game/player/player_fixture.h"

namespace player_test {
namespace {

class RunnerFrame : public PlayerFixture {
 protected:
  /// A pad whose hop outlasts any of these tests.
  JumpPad& LongPad() {
    JumpPad& pad = runtime.CreateObject("Pad").AddComponent<JumpPad>();
    pad.jumpDistance = 1000.0f;
    return pad;
  }
};

TEST_F(RunnerFrame, AWallPushesASmallOrCrossingOffsetOutToItsSide) {
  struct Case {
    const char* name;
    float currentOffset;
    float wanted;
    float expected;
  };
  // The side comes from the current offset, not the wanted one: at -0.5 and wanting 0.5, the
  // runner is held at -0.4 on the left. Offsets already beyond 0.4 on their own side are left as
  // they are.
  const Case cases[] = {
      {"small offset on the right", 0.1f, 0.2f, 0.4f},         {"small offset on the left", -0.1f, -0.2f, -0.4f},
      {"crossing from the left", -0.5f, 0.5f, -0.4f},          {"centred counts as the right", 0.0f, 0.0f, 0.4f},
      {"wide offset on its own side stays", 1.0f, 1.5f, 1.5f},
  };
  StartRunning();
  MakeTrigger(Layers::WallTrigger, {0.0f, 0.0f, 2.0f}, "Wall")
      .GetComponent<engine::BoxCollider>()
      ->SetSize({0.2f, 2.0f, 60.0f});
  // With no speed the runner stays beside the wall through all the cases.
  variables->player.speed = 0.0f;
  player->SetWantedSpeed(0.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set directly, so that a case does not start from where the previous one left the runner.
    Follower().SetMotionOffset({c.currentOffset, 0.0f});
    steering->SetWantedX(c.wanted);
    runtime.RunFrames(1, FRAME);
    EXPECT_NEAR(steering->WantedX(), c.expected, 1e-4f);
  }
}

TEST_F(RunnerFrame, HoldToRunBrakesWithoutAFingerExceptInACrashOrTheGoal) {
  remote->Override<"B_HOLD_TO_RUN">(true);
  StartRunning();
  runtime.RunFrames(60, FRAME);
  // Without real speed to lose, the braking check below would pass for nothing.
  ASSERT_GT(Follower().FollowSpeed(), 9.0f);
  player->OnFingerUp(engine::Finger{});
  // 12 frames are 0.2 seconds.
  runtime.RunFrames(12, FRAME);
  EXPECT_LT(Follower().FollowSpeed(), 0.01f) << "brakes to 0 with the short smooth time";

  MeetCrashCheckpoint();
  runtime.RunFrames(90, FRAME);
  EXPECT_NEAR(Follower().FollowSpeed(), variables->player.crashSpeed, 0.01f)
      << "a crash keeps its speed without a finger";
}

TEST_F(RunnerFrame, RedFloorTakesOneUnitPerIntervalButNotWhileJumpingOrInvincible) {
  StartRunning();
  SetMoney(20.0f);
  variables->player.timePrRedLoss = 0.5f;
  // The wanted speed and the current one both go to 0; with the wanted one alone, the runner would
  // coast on while its speed eases down.
  player->SetWantedSpeed(0.0f);
  Follower().SetFollowSpeed(0.0f);
  // Long enough to stay under the runner put back by a revive.
  MakeTrigger(Layers::RedFloor, runner->GetTransform().Position(), "RedFloor")
      .GetComponent<engine::BoxCollider>()
      ->SetSize({1.0f, 1.0f, 6.0f});
  runtime.RunFrames(1, FRAME);
  EXPECT_FLOAT_EQ(Money(), 20.0f) << "the first interval counts from the runner's creation";
  // The interval of 0.5 seconds is 30 frames. Counted from the start, the checks fall near frames
  // 34, 54 and 74 and the losses near 30 and 60, so the middle check sees no new loss.
  runtime.RunFrames(30, FRAME);
  EXPECT_FLOAT_EQ(Money(), 19.0f);
  EXPECT_EQ(money->LastLossId(), "RedFloor");
  EXPECT_TRUE(player->HasHitObstacle());
  runtime.RunFrames(20, FRAME);
  EXPECT_FLOAT_EQ(Money(), 19.0f) << "throttled";
  runtime.RunFrames(20, FRAME);
  EXPECT_FLOAT_EQ(Money(), 18.0f);

  player->JumpPadJump(LongPad());  // standing still, the runner stays in the air
  // 40 frames are longer than one interval, so a runner on the ground would have lost another unit
  // by now.
  runtime.RunFrames(40, FRAME);
  EXPECT_FLOAT_EQ(Money(), 18.0f);
  jumps->Cancel();
  ReviveAndTouch();
  player->SetWantedSpeed(0.0f);
  Follower().SetFollowSpeed(0.0f);
  SetMoney(18.0f);
  // About 0.67 seconds: longer than a loss interval, yet inside the 2 seconds of invincibility.
  runtime.RunFrames(40, FRAME);
  EXPECT_FLOAT_EQ(Money(), 18.0f);
}

TEST_F(RunnerFrame, AnEmptiedPileKillsOnlyAfterAHitAndWithTheRemoteSwitch) {
  struct Case {
    const char* name;
    bool hit;
    bool loseIfBankrupt;
    GameState expected;
  };
  // A hit lasts until a revive: the case without one comes first, the death last.
  const Case cases[] = {
      {"no hit before", false, true, GameState::Ingame},
      {"switch off", true, false, GameState::Ingame},
      {"hit and switch on", true, true, GameState::Dead},
  };
  StartRunning();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    remote->Override<"B_LOSE_IF_BANKRUPT">(c.loseIfBankrupt);
    SetMoney(0.0f);
    if (c.hit) MeetNegativePickup();
    EXPECT_EQ(player->HasHitObstacle(), c.hit);
    // The loss is 0, so the outcome turns on the empty pile, the earlier hit and the switch, not
    // on the amount.
    money->Lose(0, "GoldDigger", UpdateMethod::Normal);
    runtime.RunFrames(1, FRAME);
    EXPECT_EQ(State(), c.expected);
  }
}

TEST_F(RunnerFrame, FallingOffTheIslandKillsUnlessInvincibleOrJumping) {
  StartRunning();
  onIsland->Set(true);
  runtime.RunFrames(1, FRAME);
  EXPECT_EQ(State(), GameState::Ingame) << "the floor is under the runner";

  floor->SetActive(false);
  // The jump starts before any frame runs without the floor; a frame on foot in between would end
  // the run.
  player->JumpPadJump(LongPad());
  runtime.RunFrames(1, FRAME);
  EXPECT_EQ(State(), GameState::Ingame);
  // The floor is still off, so ending the hop leaves the runner with nothing under it on the next
  // frame.
  jumps->Cancel();
  runtime.RunFrames(1, FRAME);
  EXPECT_EQ(State(), GameState::Dead);
}

}  // namespace
}  // namespace player_test
