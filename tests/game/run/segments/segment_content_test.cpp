#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/scene/runtime.h"
#include "engine/splines/node.h"
#include "game/app/tuning/variables.h"
#include "game/game_types.h"
#include "game/run/segments/segment.h"
#include "game/run/segments/segment_connection.h"
#include "game/run/segments/segment_goal.h"
#include "game/run/segments/segment_island.h"
#include "game/track/checkpoints/checkpoint.h"
#include "game/track/stocks/segment_invest.h"
#include "tests/support/log_capture.h"

namespace {

std::filesystem::path ContentFolder() {
  const char* source = std::getenv("MONEYRUN_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "content";
}

// Every template directly in Segments/ (meshes and materials live in subfolders).
std::vector<std::string> SegmentTemplates() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / "Resources" / "Segments")) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class SegmentContent : public ::testing::Test {
 protected:
  SegmentContent() {
    RegisterGameTypes();
    resources.SetContentRoot(ContentFolder());
  }

  // A live copy of a template, as a level makes one.
  engine::SceneObject& Make(const std::string& name) {
    const engine::Ref<engine::SceneObject> root = resources.LoadTemplate("Segments/" + name);
    EXPECT_TRUE(root) << name;
    return runtime.Instantiate(*root);
  }

  engine::Runtime runtime;
  engine::Resources& resources = engine::Resources::Of(runtime);
};

TEST_F(SegmentContent, EverySegmentLoadsWithoutFaultsWithASplineAndAFloor) {
  const std::vector<std::string> names = SegmentTemplates();
  ASSERT_GE(names.size(), 14u);
  int segments = 0;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const engine::Ref<engine::SceneObject> root = resources.LoadTemplate("Segments/" + name);
    ASSERT_TRUE(root);
    if (name == "Connection") continue;
    engine::SceneObject& copy = runtime.Instantiate(*root);
    Segment* segment = copy.GetComponent<Segment>();
    ASSERT_NE(segment, nullptr);
    ASSERT_NE(segment->Spline(), nullptr);
    ASSERT_NE(segment->floor.Get(), nullptr);
    segment->RebuildImmediate();
    EXPECT_GT(segment->Spline()->CalculateLength(), 10.0f);
    EXPECT_FALSE(segment->floor->Mesh().Empty());
    ++segments;
  }
  EXPECT_GE(segments, 13);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
}

TEST_F(SegmentContent, TheTuningNamesTheJunctionTemplateWithItsNode) {
  const auto variables = resources.Load<Variables>("Tuning/Variables");
  ASSERT_TRUE(variables);
  ASSERT_TRUE(variables->level.connection);
  EXPECT_EQ(variables->level.connection->Name(), "Connection");
  engine::SceneObject& junction = runtime.Instantiate(*variables->level.connection);
  const SegmentConnection* connection = junction.GetComponent<SegmentConnection>();
  ASSERT_NE(connection, nullptr);
  EXPECT_TRUE(connection->node);
}

TEST_F(SegmentContent, GoalsHaveRisingStepsAndOnlyTheIslandGoalsAFinishAndIslandTriggers) {
  struct Case {
    const char* name;
    std::size_t steps;
    bool finish;
  };
  for (const Case& c : {Case{"Goal", 5, true}, Case{"Goal4Steps", 4, true}, Case{"GoalNoIsland", 5, false}}) {
    SCOPED_TRACE(c.name);
    engine::SceneObject& copy = Make(c.name);
    const SegmentGoal* goal = copy.GetComponent<SegmentGoal>();
    ASSERT_NE(goal, nullptr);
    ASSERT_EQ(goal->steps.size(), c.steps);
    for (std::size_t i = 1; i < goal->steps.size(); ++i) {
      EXPECT_GT(goal->steps[i]->FloorPosition().y, goal->steps[i - 1]->FloorPosition().y);
      EXPECT_GT(goal->steps[i]->FloorPosition().z, goal->steps[i - 1]->FloorPosition().z);
    }
    EXPECT_EQ(static_cast<bool>(goal->levelWinSpawn), c.finish);
    EXPECT_EQ(goal->FinishTrack() != nullptr, c.finish);
    EXPECT_EQ(copy.GetComponent<SegmentIsland>() != nullptr, c.finish);
    if (c.finish) {
      const auto& groups = copy.GetComponent<Segment>()->Spline()->TriggerGroups();
      ASSERT_FALSE(groups.empty());
      bool on = false;
      bool off = false;
      for (const auto& trigger : groups.front().triggers) {
        on = on || trigger.name.starts_with(SegmentIsland::ON_ISLAND_PREFIX);
        off = off || trigger.name.starts_with(SegmentIsland::NOT_ON_ISLAND_PREFIX);
      }
      EXPECT_TRUE(on && off);
    }
  }
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
}

TEST_F(SegmentContent, ShapesAreWhatTheirNamesSay) {
  EXPECT_TRUE(Make("Drop").GetComponent<Segment>()->HasDownWardSlope());
  EXPECT_FALSE(Make("Straight").GetComponent<Segment>()->HasDownWardSlope());

  engine::SceneObject& invest = Make("Invest");
  ASSERT_NE(invest.GetComponent<SegmentInvest>(), nullptr);
  EXPECT_NE(invest.Find(SegmentInvest::GATE_NAME), nullptr);

  // The curves end turned to their side, and mirroring one gives the other's end.
  engine::SceneObject& left = Make("CurveLeft");
  engine::SceneObject& right = Make("CurveRight");
  const engine::Vec3 leftEnd = left.GetComponent<Segment>()->Spline()->EvaluatePosition(1.0);
  const engine::Vec3 rightEnd = right.GetComponent<Segment>()->Spline()->EvaluatePosition(1.0);
  EXPECT_LT(leftEnd.x, -3.0f);
  EXPECT_GT(rightEnd.x, 3.0f);
  left.GetComponent<Segment>()->Mirror();
  EXPECT_NEAR(glm::distance(left.GetComponent<Segment>()->Spline()->EvaluatePosition(1.0), rightEnd), 0.0f, 1e-3f);
}

TEST_F(SegmentContent, OnlyTheGoalsCheckpointIsAGoalCheckpoint) {
  for (const auto& [name, isGoal] : {std::pair{"Goal", true}, std::pair{"Straight", false}, std::pair{"SCurve", false}}) {
    SCOPED_TRACE(name);
    const Checkpoint* checkpoint = Make(name).GetComponentInChildren<Checkpoint>();
    ASSERT_NE(checkpoint, nullptr);
    EXPECT_EQ(checkpoint->IsGoal(), isGoal);
  }
}

}  // namespace
