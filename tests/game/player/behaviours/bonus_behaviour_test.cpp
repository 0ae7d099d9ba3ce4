/*
 * Drives the bonus behaviour on the code-built runner through pickups, slopes, the end of the run
 * and the walk down a finish lane. Triggers are handed straight to the behaviour, while slopes,
 * the speed limit and the walk need frames to run. Three shared values link it to the outside: the
 * tap result picks the lane, the progress value tells when the finish is over, and the pile count
 * empties the money pile. The start gate has to be passed before a low speed can end the run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/box_collider.h"
#include "game/player/behaviours/player_behaviour_bonus.h"
#include "game/track/bonus/bonus_goal.h"
#include "game/track/bonus/bonus_level_win.h"
#include "tests/game/player/behaviours/behaviour_fixture.h"
#include "tests/support/log_capture.h"

namespace behaviour_test {
namespace {

using player_test::FRAME;

// Keeps every value in the order it came, so a test can compare the whole sequence and a second
// End would show.
struct ProgressProbe : engine::Object {
  std::vector<BonusGoalProgress> seen;
  void OnProgress(BonusGoalProgress progress) { seen.push_back(progress); }
};

class BonusBehaviour : public BehaviourFixture<PlayerBehaviourBonus> {
 protected:
  // The base fixture has already woken the runner by now, so these values arrive after waking.
  // That works because the behaviour hooks its listeners in its first frame, not on waking.
  BonusBehaviour() {
    behaviour->bonusGoalProgress = progress;
    behaviour->bonusGoalTapResult = tapResult;
    behaviour->bonusMoneyPileCount = pileCount;
    progress->AddListener(engine::Listener<BonusGoalProgress>::Bind(&probe, &ProgressProbe::OnProgress));
  }

  // At z 100 the trigger lies beyond the lines and lanes laid in these tests, which reach z 74 at
  // most. Only the direct TriggerEntered call is meant to count, not a contact found by the
  // physics.
  engine::Collider& Trigger(int layer) {
    return *MakeTrigger(layer, {0.0f, 0.0f, 100.0f}).GetComponent<engine::BoxCollider>();
  }

  /// Running in the bonus part of the level, on `spline`, at `speed`.
  void RunBonusAt(engine::SplineComputer& spline, float speed) {
    StartRunning();
    player->Init(&spline);
    behaviour->TriggerEntered(Trigger(Layers::BonusStartTrigger));
    Follower().SetFollow(true);
    Follower().SetFollowSpeed(speed);
    // The wanted speed matches the follow speed, so the runner has no gap to close and a change
    // seen later comes from the behaviour.
    player->SetWantedSpeed(speed);
  }

  // The linear type makes two points a straight line, so the slope is the same all the way along.
  engine::SplineComputer& Line(const char* name, engine::Vec3 from, engine::Vec3 to) {
    engine::SplineComputer& spline = runtime.CreateObject(name).AddComponent<engine::SplineComputer>();
    spline.SetType(engine::SplineType::Linear);
    spline.SetPoints({{.position = from}, {.position = to}});
    return spline;
  }

  /// A bonus goal with `count` finish paths, each a short straight walk.
  BonusGoal& Goal(int count) {
    // Lanes are appended to `lanes`, so lanes[i] is path i only for the first goal a test builds.
    engine::SceneObject& goalObject = runtime.CreateObject("BonusGoal");
    BonusGoal& goal = goalObject.AddComponent<BonusGoal>();
    for (int i = 0; i < count; ++i) {
      engine::SceneObject& path = runtime.CreateChild(goalObject, "Path");
      engine::SceneObject& splineObject = runtime.CreateChild(path, "Spline");
      engine::SplineComputer& spline = splineObject.AddComponent<engine::SplineComputer>();
      spline.SetType(engine::SplineType::Linear);
      const float x = 3.0f * static_cast<float>(i);
      spline.SetPoints({{.position = {x, 0.0f, 70.0f}}, {.position = {x, 0.0f, 74.0f}}});
      // Nothing assigns the spline to this component; the two are tied only by the spline's object
      // being a child of the path.
      BonusLevelWin& win = path.AddComponent<BonusLevelWin>();
      goal.bonusLevelWins.emplace_back(&win);
      lanes.push_back(&spline);
    }
    return goal;
  }

  std::shared_ptr<BonusGoalProgressValue> progress = std::make_shared<BonusGoalProgressValue>();
  std::shared_ptr<PelkoBase::IntValue> tapResult = std::make_shared<PelkoBase::IntValue>();
  std::shared_ptr<PelkoBase::FloatValue> pileCount = std::make_shared<PelkoBase::FloatValue>();
  std::vector<engine::SplineComputer*> lanes;
  ProgressProbe probe;
};

// A bill is worth 6.25: 10 becomes 16.25, while 36 would reach 42.25 and is held at 40.
TEST_F(BonusBehaviour, AMoneyPickupAddsSpeedUpToTheMaximum) {
  const struct {
    float speed;
    float expected;
  } cases[] = {{10.0f, 16.25f}, {36.0f, 40.0f}, {40.0f, 40.0f}};
  StartRunning();
  engine::Collider& bill = Trigger(Layers::MoneyTrigger);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    Follower().SetFollowSpeed(c.speed);
    EXPECT_FALSE(behaviour->TriggerEntered(bill)) << "the runner's own dispatch still runs";
    EXPECT_FLOAT_EQ(Follower().FollowSpeed(), c.expected);
    EXPECT_FLOAT_EQ(player->WantedSpeed(), c.expected);
  }
}

TEST_F(BonusBehaviour, TheStartGateStartsTheBonusRun) {
  StartRunning();
  EXPECT_FALSE(behaviour->BonusStarted());
  EXPECT_FALSE(behaviour->TriggerEntered(Trigger(Layers::BonusStartTrigger)));
  EXPECT_TRUE(behaviour->BonusStarted());
}

// The angle compares the rise with the length along the ground, so the input need not be a unit
// vector: {0, 1, 1} rises 1 over 1, which is 45 degrees. The zero vector must give 0, not NaN.
TEST_F(BonusBehaviour, SlopeIsTheSignedAngleAboveTheGround) {
  const struct {
    engine::Vec3 forward;
    float degrees;
  } cases[] = {
      {{0, 0, 1}, 0.0f}, {{0, 1, 1}, 45.0f}, {{0, -1, 1}, -45.0f},
      {{3, 0, 4}, 0.0f}, {{0, 1, 0}, 0.0f},  // straight up has no ground direction to measure from
      {{0, 0, 0}, 0.0f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(PlayerBehaviourBonus::SlopeDegrees(c.forward), c.degrees, 1e-3f)
        << c.forward.x << "," << c.forward.y << "," << c.forward.z;
  }
}

TEST_F(BonusBehaviour, UphillDragsByTheFrameTimeDownhillGainsPerFrame) {
  // Uphill, each frame multiplies the speed by this factor. With frames of 1/60 s it is 0.995, and
  // ten of them take 20 to about 19.02. Downhill adds a fixed 0.1 a frame, hence 21 after ten.
  const float drag = 1.0f - 0.3f * FRAME;
  const struct {
    const char* name;
    engine::Vec3 from, to;
    float expected;  // after 10 frames from 20
  } cases[] = {
      {"uphill", {0, 0, 0}, {0, 30, 30}, 20.0f * std::pow(drag, 10.0f)},
      {"downhill", {0, 30, 0}, {0, 0, 30}, 21.0f},
      {"flat", {0, 0, 0}, {0, 0, 60}, 20.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one runner, and the row before left the game running, so the state goes back
    // before the next start.
    gameState->Set(GameState::Start);
    RunBonusAt(Line(c.name, c.from, c.to), 20.0f);
    runtime.RunFrames(10, FRAME);
    EXPECT_NEAR(Follower().FollowSpeed(), c.expected, 1e-3f);
    EXPECT_NEAR(player->WantedSpeed(), c.expected, 1e-3f);
  }
}

// The limit is strict: 7.99 ends the run and 8.0 does not. The line is flat so that no slope
// shifts the speed before it is compared.
TEST_F(BonusBehaviour, TheBonusRunEndsInTheFrameTheSpeedIsBelowEight) {
  const struct {
    float speed;
    GameState expected;
  } cases[] = {{7.99f, GameState::GameDone}, {8.0f, GameState::Ingame}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    gameState->Set(GameState::Start);
    RunBonusAt(Line("flat", {0, 0, 0}, {0, 0, 60}), c.speed);
    runtime.Frame(FRAME);
    EXPECT_EQ(State(), c.expected);
  }
}

TEST_F(BonusBehaviour, BeforeTheStartGateTheSpeedIsTheRunnersOwn) {
  StartRunning();
  // A speed of 5 is under the limit of 8 and would end a bonus run in its first frame. Staying in
  // the game for five frames shows that the limit waits for the gate.
  Follower().SetFollowSpeed(5.0f);
  player->SetWantedSpeed(5.0f);
  runtime.RunFrames(5, FRAME);
  EXPECT_EQ(State(), GameState::Ingame);
}

// With three lanes, tap 4 wraps to 1. In C++ -4 % 3 is -1, so a negative remainder needs the lane
// count added to land on 2.
TEST_F(BonusBehaviour, TheTapResultPicksTheLaneWrappingBothWays) {
  const struct {
    int tap;
    int lane;
  } cases[] = {{0, 0}, {2, 2}, {4, 1}, {-1, 2}, {-4, 2}};
  StartRunning();
  BonusGoal& goal = Goal(3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tap);
    tapResult->Set(c.tap);
    ASSERT_TRUE(behaviour->StartWalk(&goal));
    EXPECT_EQ(Follower().Spline(), lanes[c.lane]);
    EXPECT_FLOAT_EQ(Follower().FollowSpeed(), PlayerBehaviourBonus::WALK_SPEED);
    EXPECT_DOUBLE_EQ(Follower().Percent(), 0.0);
    EXPECT_TRUE(behaviour->WinWalking());
  }
}

TEST_F(BonusBehaviour, LaneForGuardsNoLanes) {
  // A remainder by zero is undefined, so a goal without lanes has to be caught before the division
  // and gives -1.
  EXPECT_EQ(PlayerBehaviourBonus::LaneFor(3, 0), -1);
  EXPECT_EQ(PlayerBehaviourBonus::LaneFor(-7, 3), 2);
}

TEST_F(BonusBehaviour, AtTheEndOfTheLaneTheRunnerCelebratesAndTheFinishEnds) {
  StartRunning();
  runtime.Frame(FRAME);  // the first frame hooks the listeners
  BonusGoal& goal = Goal(2);
  gameState->Set(GameState::GameDone);
  tapResult->Set(1);
  ASSERT_TRUE(behaviour->StartWalk(&goal));
  runtime.RunFrames(20, FRAME);
  EXPECT_TRUE(probe.seen.empty()) << "still walking";
  // Together with the first 20 this makes 50 frames, some 15 more than the walk takes. A behaviour
  // that reported End again on each later frame would fail the comparison below.
  runtime.RunFrames(30, FRAME);  // 4 units at 7 per second: 35 frames
  EXPECT_FALSE(behaviour->WinWalking());
  EXPECT_EQ(probe.seen, std::vector<BonusGoalProgress>{BonusGoalProgress::End});
}

TEST_F(BonusBehaviour, AGoalWithoutPathsEndsTheFinishAtOnce) {
  StartRunning();
  BonusGoal& goal = Goal(0);
  // The expected error is announced before the call that logs it.
  test_support::ExpectErrorLog("no finish path");
  EXPECT_FALSE(behaviour->StartWalk(&goal));
  EXPECT_FALSE(behaviour->WinWalking());
  EXPECT_EQ(probe.seen, std::vector<BonusGoalProgress>{BonusGoalProgress::End});
}

TEST_F(BonusBehaviour, TheEndScreensCountDownEmptiesThePileAndTheListenersGoWithTheRunner) {
  Settle();
  Wear(25.0f);
  // An empty pile would make the zero below prove nothing.
  ASSERT_GT(pile->Count(), 0);
  // 0.9 is less than one whole bill, so the pile must come down to 0 and not be rounded up to 1.
  pileCount->SetAndInvoke(0.9f);
  runtime.RunFrames(60, FRAME);
  EXPECT_EQ(pile->Count(), 0);

  // The test binds nothing to this value, so the one listener is the runner's and the count must
  // reach 0 once the runner is gone.
  EXPECT_EQ(pileCount->ListenerCount(), 1u);
  runtime.Destroy(*runner);
  runtime.Frame(FRAME);
  EXPECT_EQ(pileCount->ListenerCount(), 0u);
  EXPECT_EQ(progress->ListenerCount(), 1u) << "only the test's own probe is left";
}

}  // namespace
}  // namespace behaviour_test
