/*
 * Checks the runner's contact with obstacles and enemies: it stops, is pushed back 2 units, and
 * later runs on. An obstacle gets two callbacks, one for the prize and one to resume, and decides
 * itself when to call them; an enemy takes its money at once and the runner resumes after a pause.
 * Probes stand in for the real objects and record what they are given. The tests also cover
 * invincibility, death before the resume, and a runner destroyed while callbacks are still held.
 */
#include <gtest/gtest.h>

#include "game/track/obstacles/enemy.h"
#include "game/track/obstacles/obstacle_base.h"
#include "tests/game/player/player_fixture.h"

namespace player_test {
namespace {

// Stores both callbacks without calling them, so the test chooses when the prize is given and when
// the runner resumes.
class ObstacleProbe final : public ObstacleBase {
 public:
  void OnHit(GivePrize prize, Done finished) override {
    givePrize = std::move(prize);
    done = std::move(finished);
  }
  GivePrize givePrize;
  Done done;
};

class EnemyProbe final : public Enemy {
 public:
  void Triggered(engine::Vec3 wantedLookDir) override { lookDir = wantedLookDir; }
  // Stays zero until Triggered is called, which is how a test sees that an enemy did nothing.
  engine::Vec3 lookDir{0.0f};
};

class ObstaclesAndEnemies : public PlayerFixture {
 protected:
  ObstaclesAndEnemies() {
    remote->Override<"F_BASE_SPEED_MULTIPLIER">(1.5f);  // Speed 15 against the raw speed 10
    StartRunning();
    SetMoney(30.0f);
    // The runner needs some track behind it to be pushed back along.
    runtime.RunFrames(60, FRAME);
  }

  /// A trigger on a layer whose parent carries T.
  template <class T>
  T& HitBy(int layer) {
    engine::SceneObject& root = runtime.CreateObject("root");
    T& component = root.AddComponent<T>();
    engine::SceneObject& trigger = MakeTrigger(layer, {0.0f, 0.0f, 50.0f});
    trigger.GetTransform().SetParent(&root.GetTransform());
    // Must be read before the contact, which starts the push back.
    percentBefore = Follower().Percent();
    player->OnTriggerEnter(*trigger.GetComponent<engine::BoxCollider>());
    return component;
  }

  // Length from where the runner is now to where it was hit. It holds only while the follower is
  // still on the spline it was hit on.
  float PushedBack() const { return Follower().Spline()->CalculateLength(Follower().Percent(), percentBefore); }

  double percentBefore = 0.0;
};

TEST_F(ObstaclesAndEnemies, AnObstacleStopsPushesBackAndResumesAtTheRawSpeed) {
  ObstacleProbe& obstacle = HitBy<ObstacleProbe>(Layers::ObstacleTrigger);
  EXPECT_TRUE(player->HasHitObstacle());
  EXPECT_FALSE(steering->InputAllowed());
  EXPECT_FLOAT_EQ(Follower().FollowSpeed(), 0.0f);
  runtime.RunFrames(20, FRAME);
  EXPECT_NEAR(PushedBack(), 2.0f, 1e-3f);

  // The prize is signed: 30 - 7 = 23.
  obstacle.givePrize(-7, "SlotMachine");
  EXPECT_FLOAT_EQ(Money(), 23.0f);
  EXPECT_EQ(money->LastLossId(), "SlotMachine");
  obstacle.done();
  EXPECT_TRUE(steering->InputAllowed());
  // After an obstacle the multiplier does not apply: 10 and not 15.
  EXPECT_FLOAT_EQ(Follower().FollowSpeed(), variables->player.speed);
}

TEST_F(ObstaclesAndEnemies, AnObstacleActsAlsoWhileInvincible) {
  ReviveAndTouch();
  ASSERT_TRUE(player->Invincible());
  ObstacleProbe& obstacle = HitBy<ObstacleProbe>(Layers::ObstacleTrigger);
  // A stored callback proves that OnHit was called despite the invincibility.
  EXPECT_TRUE(static_cast<bool>(obstacle.done));
  EXPECT_FALSE(steering->InputAllowed());
}

TEST_F(ObstaclesAndEnemies, AnObstacleResumeAfterDeathDoesNothing) {
  ObstacleProbe& obstacle = HitBy<ObstacleProbe>(Layers::ObstacleTrigger);
  player->OnKill("SlotMachine");
  obstacle.done();
  EXPECT_EQ(State(), GameState::Dead);
  EXPECT_FALSE(steering->InputAllowed());
  EXPECT_FLOAT_EQ(player->WantedSpeed(), 0.0f);
}

TEST_F(ObstaclesAndEnemies, ObstacleCallbacksOutliveTheRunnerSafely) {
  ObstacleProbe& obstacle = HitBy<ObstacleProbe>(Layers::ObstacleTrigger);
  runtime.Destroy(*runner);
  // One frame lets the destruction take effect before the callbacks are used.
  runtime.RunFrames(1, FRAME);
  // There is nothing left to assert on; the test passes when both calls return.
  obstacle.givePrize(5, "Surfboard");
  obstacle.done();
}

TEST_F(ObstaclesAndEnemies, AnEnemyTakesTwentyAndResumesAtTheFullSpeedAfterARealPause) {
  EnemyProbe& enemy = HitBy<EnemyProbe>(Layers::EnemyTrigger);
  // The enemy's cost is fixed: 30 - 20 = 10.
  EXPECT_FLOAT_EQ(Money(), 10.0f);
  EXPECT_EQ(money->LastLossId(), "GoldDigger");
  EXPECT_NEAR(enemy.lookDir.z, -1.0f, 1e-4f) << "the enemy turns to face the runner";
  runtime.RunFrames(20, FRAME);
  EXPECT_NEAR(PushedBack(), 2.0f, 1e-3f);
  EXPECT_FALSE(steering->InputAllowed());
  // The pause still holds after 20 frames and is over after 60 in all.
  runtime.RunFrames(40, FRAME);
  EXPECT_TRUE(steering->InputAllowed());
  EXPECT_FLOAT_EQ(player->WantedSpeed(), variables->player.Speed());
}

TEST_F(ObstaclesAndEnemies, AnEnemyDoesNothingWhileInvincible) {
  ReviveAndTouch();
  ASSERT_TRUE(player->Invincible());
  // Set again because the revive changes the money.
  SetMoney(30.0f);
  EnemyProbe& enemy = HitBy<EnemyProbe>(Layers::EnemyTrigger);
  EXPECT_FLOAT_EQ(Money(), 30.0f);
  EXPECT_FLOAT_EQ(enemy.lookDir.z, 0.0f);
  EXPECT_TRUE(steering->InputAllowed());
}

TEST_F(ObstaclesAndEnemies, AnEnemyResumeAfterDeathDoesNothing) {
  HitBy<EnemyProbe>(Layers::EnemyTrigger);
  player->OnKill("GoldDigger");
  // As long as the pause takes in the test of a living runner, so a pending resume would have run
  // by now.
  runtime.RunFrames(60, FRAME);
  EXPECT_EQ(State(), GameState::Dead);
  EXPECT_FALSE(steering->InputAllowed());
}

}  // namespace
}  // namespace player_test
