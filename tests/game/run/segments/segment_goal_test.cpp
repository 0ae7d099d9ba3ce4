/*
 * Checks that a waking goal clones the finish track at its spawn, and that it turns a fractional
 * step number into a spot. The fixture wires steps, spawn and an inactive track template into an
 * inactive goal; a test makes its changes first and then calls Wake, which triggers the build. The
 * spot cases also wait for that build, since spots past the last step depend on the finish track.
 */
#include "game/run/segments/segment_goal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/scene/runtime.h"
#include "engine/sdk/remote_config_client.h"
#include "game/app/config/remote_config.h"
#include "tests/support/log_capture.h"

namespace {

// A goal whose three steps rise by 1 every 2 units of z, with a finish spawn
// at (0, 4, 12). Built inactive so that its fields are in place when it wakes.
class SegmentGoalFixture : public ::testing::Test {
 protected:
  SegmentGoalFixture() {
    goalObject.SetActive(false);
    // The goal is moved and turned so that world and local coordinates differ: a position reported
    // in world space would miss the expected local values instead of matching by chance.
    goalObject.GetTransform().SetPose({100, 0, 50}, engine::EulerDegrees({0, 90, 0}));
    goal = &goalObject.AddComponent<SegmentGoal>();
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject& step = runtime.CreateChild(goalObject, "Step");
      step.GetTransform().SetLocalPosition({0, 0, 2.0f * static_cast<float>(i)});
      engine::SceneObject& base = runtime.CreateChild(step, "Base");
      // The base is a child of the step and carries the height, so for i = 1 it stands at (0, 2,
      // 2) in goal space.
      base.GetTransform().SetLocalPosition({0, static_cast<float>(i + 1), 0});
      auto& floor = step.AddComponent<GoalFloor>();
      floor.baseTransform = &base;
      goal->steps.push_back(&floor);
    }
    engine::SceneObject& spawn = runtime.CreateChild(goalObject, "LevelWinSpawn");
    spawn.GetTransform().SetLocalPose({0, 4, 12}, engine::EulerDegrees({0, 10, 0}));
    goal->levelWinSpawn = &spawn;

    engine::SceneObject& track = runtime.CreateObject("FinishTrack");
    track.GetTransform().SetPosition({-7, -7, -7});  // the spawn places it, not its own pose
    track.SetActive(false);
    finishDriver = &track.AddComponent<PlayerLevelWin>();
    track.AddComponent<LevelWin>().playerLevelWin = finishDriver;
    variables->level.levelWins = {&track};
    goal->variables = variables;
  }

  void Wake() { goalObject.SetActive(true); }

  engine::Runtime runtime;
  // Must follow runtime, because its initializer creates the object there and members are built in
  // declaration order.
  engine::SceneObject& goalObject = runtime.CreateObject("Goal");
  SegmentGoal* goal = nullptr;
  PlayerLevelWin* finishDriver = nullptr;
  std::shared_ptr<Variables> variables = std::make_shared<Variables>();
};

TEST_F(SegmentGoalFixture, BuildsTheFinishTrackAtTheSpawnAsAChildOfTheGoal) {
  Wake();

  ASSERT_NE(goal->FinishTrack(), nullptr);
  EXPECT_EQ(goal->FinishTrack()->Parent(), &goalObject);
  EXPECT_NEAR(glm::distance(goal->GetHelicopterLocalPosition(), engine::Vec3(0, 4, 12)), 0.0f, 1e-4f);
  ASSERT_NE(goal->LevelWin(), nullptr);
  ASSERT_NE(goal->PlayerLevelWin(), nullptr);
  EXPECT_NE(goal->PlayerLevelWin(), finishDriver);  // the clone's driver, not the template's
  EXPECT_EQ(&goal->PlayerLevelWin()->Owner(), goal->FinishTrack());
}

TEST_F(SegmentGoalFixture, WithTheCityBuilderOnThereIsNoFinishTrack) {
  engine::RemoteConfigClient& client = engine::RemoteConfigClient::Of(runtime);
  ASSERT_TRUE(client.SetSourceValues({{"B_USE_CITY_BUILDER", true}}));
  auto config = std::make_shared<RemoteConfig>();
  // The switch must reach the config before Wake, because the goal decides while waking whether to
  // build the track.
  config->OnLoaded();

  Wake();

  EXPECT_EQ(goal->FinishTrack(), nullptr);
  EXPECT_EQ(goal->LevelWin(), nullptr);
  EXPECT_EQ(goal->PlayerLevelWin(), nullptr);
}

TEST_F(SegmentGoalFixture, AnEmptyFinishTrackListIsLoggedAndLeavesTheGoalWithoutOne) {
  variables->level.levelWins.clear();
  test_support::ExpectErrorLog("lists no finish track");
  Wake();
  EXPECT_EQ(goal->PlayerLevelWin(), nullptr);
}

TEST_F(SegmentGoalFixture, AGoalWithoutSpawnBuildsNoFinishTrackAndLogsNothing) {
  // A missing spawn is a valid setup, unlike an empty track list: nothing is built, no error is
  // expected and the helicopter position falls back to zero.
  goal->levelWinSpawn = nullptr;
  Wake();
  EXPECT_EQ(goal->FinishTrack(), nullptr);
  EXPECT_EQ(goal->GetHelicopterLocalPosition(), engine::Vec3(0.0f));
}

struct SpotCase {
  const char* name;
  float x;
  engine::Vec3 expected;  // in the goal's local space
};

class SegmentGoalSpots : public SegmentGoalFixture, public ::testing::WithParamInterface<SpotCase> {};

TEST_P(SegmentGoalSpots, WalksFromStepToStepAndPastTheLastTowardTheFinishTrack) {
  Wake();
  const SpotCase& c = GetParam();
  // At 2.25 the spot lies a quarter of the way from the last step, z = 4, to z = 12 - 1 = 11: 4 +
  // 0.25 * 7 = 5.75. Between steps z is blended while the height stays, so 0.5 gives z = 1 at
  // height 1. Negative and NaN inputs land on the first step; 3 and 9 both give z = 11.
  const engine::Vec3 spot = goal->GetSpotFromNormalizedSteps(c.x);
  EXPECT_NEAR(glm::distance(spot, c.expected), 0.0f, 1e-4f) << spot.x << ", " << spot.y << ", " << spot.z;
}

// Steps stand at (0, 1, 0), (0, 2, 2), (0, 3, 4); the finish track at (0, 4, 12).
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentGoalSpots,
    ::testing::Values(SpotCase{"FirstStep", 0.0f, {0, 1, 0}},
                      // Between steps the spot keeps the lower step's height.
                      SpotCase{"HalfwayToSecond", 0.5f, {0, 1, 1}}, SpotCase{"SecondStep", 1.0f, {0, 2, 2}},
                      SpotCase{"LastStep", 2.0f, {0, 3, 4}},
                      // Past the last step: toward one unit before the finish track, at the last step's height.
                      SpotCase{"QuarterPastLast", 2.25f, {0, 3, 5.75f}}, SpotCase{"OnePastLast", 3.0f, {0, 3, 11}},
                      SpotCase{"FarPastLast", 9.0f, {0, 3, 11}}, SpotCase{"BelowFirst", -1.5f, {0, 1, 0}},
                      SpotCase{"NotANumber", std::nanf(""), {0, 1, 0}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(SegmentGoalWithoutSteps, AnswersItsOwnOrigin) {
  engine::Runtime runtime;
  auto& goal = runtime.CreateObject("Goal").AddComponent<SegmentGoal>();
  // With no step to index, an input of 2 must yield zero rather than read past the list.
  EXPECT_EQ(goal.GetSpotFromNormalizedSteps(2.0f), engine::Vec3(0.0f));
}

}  // namespace
