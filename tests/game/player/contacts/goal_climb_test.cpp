// The goal climb in the game's main scene: the runner climbs its pile at the
// goal and either stops on the steps or reaches the win vehicle.

#include <gtest/gtest.h>

#include "engine/core/scoped_connection.h"
#include "engine/physics/box_collider.h"
#include "engine/splines/spline_follower.h"
#include "game/framework/run_events/run_events.h"
#include "game/player/character/character.h"
#include "game/player/pile/money_pile.h"
#include "game/player/player.h"
#include "game/player/player_steering.h"
#include "game/run/cameras/camera_system.h"
#include "game/run/levels/level_base.h"
#include "game/run/segments/segment.h"
#include "game/run/segments/segment_goal.h"
#include "game/track/goal/level_win.h"
#include "game/track/goal/player_level_win.h"
#include "tests/game/run/mode/main_scene_fixture.h"

namespace {

class GoalClimb : public run_mode_test::MainSceneTest {
 protected:
  /// Level 1 with the runner started at the goal segment's start, carrying `money`.
  Player& RunnerAtTheGoal(float money) {
    LevelMode& mode = Enter(1);
    RunUntilLoaded(mode);
    Player* player = mode.Player();
    EXPECT_NE(player, nullptr);
    goal = mode.Level()->GoalSegment();
    EXPECT_NE(goal, nullptr);
    LayGroundUnderTheGoal();
    RunSeconds(0.2f);
    player->OnFingerDown(engine::Finger{});
    engine::SplineComputer* spline = goal->Owner().GetComponent<Segment>()->Spline();
    player->Follower()->SetSpline(spline);
    player->Follower()->SetPercent(0.0);
    player->earnings->Set(money);
    player->moneyPile->SetMoney(money);
    player->Character()->SetOutFitByWealth(money);
    return *player;
  }

  /// Nor do the shipped segments carry ground colliders yet: a "Floor" slab lies under the goal.
  void LayGroundUnderTheGoal() {
    engine::SceneObject& ground = runtime.CreateChild(goal->Owner(), "TestGround");
    ground.AddTag("Floor");
    ground.GetTransform().SetLocalPosition({0.0f, -1.0f, 0.0f});
    ground.AddComponent<engine::BoxCollider>().SetSize({60.0f, 1.0f, 400.0f});
  }

  SegmentGoal* goal = nullptr;
};

TEST_F(GoalClimb, ARichRunnerClimbsItsPileAndReachesTheWinVehicle) {
  Player& player = RunnerAtTheGoal(420.0f);
  ASSERT_NE(goal->PlayerLevelWin(), nullptr);
  player.OnGoal();
  EXPECT_TRUE(player.ReachedGoal());
  EXPECT_FALSE(player.Steering()->InputAllowed()) << "climbing";
  RunSeconds(1.0f);
  EXPECT_TRUE(player.Steering()->InputAllowed()) << "sliding down the steps";
  EXPECT_TRUE(player.WillReachWinVehicle());
  EXPECT_GT(player.UnitsPerGoalMoneyLost(), 0.0f);
  RunSeconds(12.0f);
  EXPECT_TRUE(goal->PlayerLevelWin()->IsActivated());
  EXPECT_EQ(goal->PlayerLevelWin()->OutfitIndex(), 4);
  EXPECT_FALSE(player.Owner().ActiveSelf()) << "the ride takes over";
}

// The shipped finish track takes over: the run mode hears the vehicle move off
// and turns the ride camera on, and the ride ends once on the island.
TEST_F(GoalClimb, TheRideMovesOffOnTheRideCameraAndEndsOnTheIsland) {
  Player& player = RunnerAtTheGoal(420.0f);
  PlayerLevelWin* driver = goal->PlayerLevelWin();
  ASSERT_NE(driver, nullptr);
  int arrivals = 0;
  const engine::ScopedConnection arrived = RunEvents::Of(runtime).islandReached.Connect(
      engine::Listener<>::Keyed(&player, &arrivals, [&arrivals] { ++arrivals; }));
  player.OnGoal();
  for (int frame = 0; frame < 60 * 20 && !driver->IsActivated(); ++frame) RunSeconds(1.0f / 60.0f);
  ASSERT_TRUE(driver->IsActivated());
  RunSeconds(1.5f);
  ASSERT_NE(LevelMode::Current(), nullptr);
  const CameraSystem* cameras = LevelMode::Current()->CameraSystem();
  ASSERT_NE(cameras, nullptr);
  ASSERT_NE(cameras->PlayerWinCam(), nullptr);
  EXPECT_TRUE(cameras->PlayerWinCam()->Owner().ActiveSelf());
  EXPECT_TRUE(driver->InputAllowed());

  for (int frame = 0; frame < 60 * 20 && !driver->HasArrived(); ++frame) RunSeconds(1.0f / 60.0f);
  ASSERT_TRUE(driver->HasArrived());
  EXPECT_EQ(driver->gameState->Value(), GameState::GameDone);
  EXPECT_EQ(arrivals, 1);
  ASSERT_NE(driver->Celebrant(), nullptr);
  const Island* island = goal->LevelWin()->Island();
  ASSERT_NE(island, nullptr);
  EXPECT_NEAR(
      glm::distance(driver->Celebrant()->GetTransform().Position(), island->playerSpawn->GetTransform().Position()),
      0.0f, 1e-3f);
}

TEST_F(GoalClimb, ARunnerShortOfTheVehicleStopsOnTheStepsWithGameDone) {
  Player& player = RunnerAtTheGoal(30.0f);
  player.OnGoal();
  RunSeconds(1.0f);
  EXPECT_FALSE(player.WillReachWinVehicle());
  // Stepped only up to GameDone: the end-of-level flow then moves on to the next level.
  for (int frame = 0; frame < 60 * 12 && player.gameState->Value() != GameState::GameDone; ++frame)
    RunSeconds(1.0f / 60.0f);
  EXPECT_EQ(player.gameState->Value(), GameState::GameDone);
  EXPECT_FALSE(goal->PlayerLevelWin()->IsActivated());
}

TEST_F(GoalClimb, FourBillsOrFewerEndTheLevelAtOnce) {
  Player& player = RunnerAtTheGoal(3.0f);
  ASSERT_LE(player.StackHeight(), 4);
  player.OnGoal();
  EXPECT_EQ(player.gameState->Value(), GameState::GameDone);
  EXPECT_FALSE(player.WillReachWinVehicle());
}

}  // namespace
