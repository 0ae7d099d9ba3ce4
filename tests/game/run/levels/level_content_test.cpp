// The game's own level content: every file loads, and every authored level, the
// bonus level and the procedural level for many numbers build without an error
// line into one continuous track.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/scene/runtime.h"
#include "game/app/main/layers.h"
#include "game/app/main/main.h"
#include "game/app/save/save_game_manager.h"
#include "game/app/save/save_location.h"
#include "game/framework/modes/game_mode_controller.h"
#include "game/game_types.h"
#include "game/run/levels/level_base.h"
#include "game/run/levels/level_generator.h"
#include "game/run/segments/segment.h"
#include "game/run/segments/segment_goal.h"
#include "game/run/worlds/world_collection.h"
#include "game/track/bonus/bonus_goal.h"
#include "game/track/bonus/bonus_level_win.h"
#include "game/track/bonus/bonus_start_gate.h"
#include "game/track/stocks/segment_invest.h"
#include "tests/game/run/levels/shipped_levels.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

std::filesystem::path ContentFolder() { return level_test::ShippedContentFolder(); }

// Adds the per-level check to the shared base, which supplies Build, runtime, resources and
// generator. One test builds dozens of levels in a single runtime, so a level is destroyed before
// the next one is made.
class RunLevelsContent : public level_test::ShippedLevels {
 protected:
  // Builds the level for a level number (also the saved one) and checks the chain; the level is discarded.
  void BuildAndCheck(int levelNr, LevelType type) {
    SCOPED_TRACE(fmt::format("level {} {}", levelNr, type == LevelType::Bonus ? "bonus" : ""));
    LevelBase* level = Build(levelNr, type);
    // ASSERT_NE returns from this helper alone, so a level that fails to build is reported with
    // its trace line and the loops of the caller go on with the next number.
    ASSERT_NE(level, nullptr);
    engine::SceneObject& made = level->Owner();
    EXPECT_EQ(level->IsBonusLevel(), type == LevelType::Bonus);
    EXPECT_NE(level->GoalSegment(), nullptr);
    const std::vector<Segment*> segments = level->Segments();
    EXPECT_GE(segments.size(), 5u);
    // A joint is the end of one spline, at parameter 1.0, against the start of the next, at 0.0,
    // and the two must lie less than 0.001 apart. Five segments give four joints. The loop starts
    // at 1 because it looks back at i - 1.
    for (std::size_t i = 1; i < segments.size(); ++i) {
      const engine::Vec3 end = segments[i - 1]->Spline()->Evaluate(1.0).position;
      const engine::Vec3 start = segments[i]->Spline()->Evaluate(0.0).position;
      EXPECT_LT(glm::distance(end, start), 1e-3f) << "between segments " << i - 1 << " and " << i;
    }
    std::vector<SegmentInvest*> gates;
    made.GetComponentsInChildren(gates);
    // Both sides of a gate must hold a stock; one alone is a failure. A level without gates
    // passes.
    for (const SegmentInvest* gate : gates) EXPECT_TRUE(gate->Left() && gate->Right()) << "a gate without its stocks";
    EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
    runtime.Destroy(made);
    runtime.Frame(1.0f / 60.0f);
  }
};

TEST_F(RunLevelsContent, EveryLevelAndStockFileLoads) {
  for (const char* folder : {"Levels", "Stocks"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentFolder() / "Resources" / folder)) {
      if (entry.path().extension() != ".json") continue;
      // Turns a file into the name the resource loader takes: Resources/Levels/X.json becomes
      // Levels/X, with forward slashes on every platform.
      const std::string resourcePath =
          std::filesystem::relative(entry.path(), ContentFolder() / "Resources").replace_extension().generic_string();
      SCOPED_TRACE(resourcePath);
      std::ifstream file(entry.path());
      // The top-level key decides the loader: a file with "template" is loaded as an object
      // template, any other as an asset. Malformed JSON throws in parse, which ends the test as a
      // failure.
      const bool isTemplate = nlohmann::json::parse(file).contains("template");
      EXPECT_TRUE(isTemplate ? static_cast<bool>(resources.LoadTemplate(resourcePath))
                             : resources.LoadAsset(resourcePath) != nullptr);
    }
  }
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
}

TEST_F(RunLevelsContent, AuthoredBonusAndProceduralLevelsBuildAsOneTrack) {
  ASSERT_TRUE(generator);
  ASSERT_GE(generator->levels.size(), 10u);
  ASSERT_NE(generator->StockManager(), nullptr);
  const int authored = static_cast<int>(generator->levels.size());
  for (int levelNr = 1; levelNr <= authored; ++levelNr) BuildAndCheck(levelNr, LevelType::Normal);
  BuildAndCheck(3, LevelType::Bonus);
  // With exactly ten authored levels, 11 is the first number past the list. A longer list makes
  // its numbers above ten build in both loops.
  for (int levelNr = 11; levelNr <= 60; ++levelNr) BuildAndCheck(levelNr, LevelType::Normal);
}

// The bonus runner starts its run through the gate on the first segment and takes
// its finish path from the bonus goal on the goal segment.
TEST_F(RunLevelsContent, TheBonusLevelStartsThroughItsGateAndEndsOnTheBonusGoal) {
  ASSERT_TRUE(generator);
  LevelBase* level = Build(2, LevelType::Bonus);
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(level->IsBonusLevel());

  const SegmentGoal* goalSegment = level->GoalSegment();
  ASSERT_NE(goalSegment, nullptr);
  const BonusGoal* goal = goalSegment->Owner().GetComponentInChildren<BonusGoal>(true);
  ASSERT_NE(goal, nullptr) << "the goal segment holds no bonus goal";
  // The size is pinned before the loop, as an empty list of finish paths would let the loop pass
  // without a check.
  ASSERT_EQ(goal->BonusLevelWins().size(), 3u);
  for (const auto& path : goal->BonusLevelWins()) {
    ASSERT_TRUE(path);
    EXPECT_NE(path->Spline(), nullptr) << "a finish path without its spline";
  }

  const std::vector<Segment*> segments = level->Segments();
  ASSERT_FALSE(segments.empty());
  const BonusStartGate* gate = segments.front()->Owner().GetComponentInChildren<BonusStartGate>(true);
  ASSERT_NE(gate, nullptr) << "the first segment holds no bonus start gate";
  std::vector<engine::Collider*> colliders;
  gate->Owner().GetComponentsInChildren(colliders);
  // A collider counts when it sits on the bonus start layer, is a trigger and hangs directly under
  // the gate's own object. A trigger one level deeper is left out, so the count would be 0 and the
  // test would fail.
  int triggers = 0;
  for (const engine::Collider* collider : colliders) {
    // The runner's contact finds the gate on the trigger's parent.
    if (collider->Owner().Layer() == Layers::BonusStartTrigger && collider->IsTrigger() &&
        collider->Owner().Parent() == &gate->Owner())
      ++triggers;
  }
  EXPECT_EQ(triggers, 1) << "the gate's trigger is not on the bonus start layer under the gate";
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
}

}  // namespace
