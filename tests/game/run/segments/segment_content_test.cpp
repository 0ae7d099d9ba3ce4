/*
 * Checks the shipped segment templates for what a level and its runner rely on: a spline with a
 * floor, ground to stand on, collider layers and tags, goal steps and the junction between
 * segments. The tests make live copies of the templates and inspect their components or cast rays
 * into the physics world. Where rays are cast, a frame runs first and each copy is discarded
 * before the next, since the copies share one place. Several tests end by requiring that no error
 * was logged, so content that loads but complains fails too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/runtime.h"
#include "engine/splines/node.h"
#include "game/app/main/layers.h"
#include "game/app/tuning/variables.h"
#include "game/game_types.h"
#include "game/run/segments/segment.h"
#include "game/run/segments/segment_connection.h"
#include "game/run/segments/segment_goal.h"
#include "game/run/segments/segment_island.h"
#include "game/track/checkpoints/checkpoint.h"
#include "game/track/goal/goal_floor.h"
#include "game/track/goal/level_win.h"
#include "game/track/pickups/money_bag.h"
#include "game/track/stocks/segment_invest.h"
#include "tests/game/shipped_content_fixture.h"
#include "tests/support/log_capture.h"

namespace {

// Every template directly in Segments/ (meshes and materials live in subfolders).
std::vector<std::string> SegmentTemplates() {
  // Returns bare names without the extension, so Goal.json becomes "Goal", ready to follow
  // "Segments/". A missing folder makes directory_iterator throw instead of giving an empty list.
  std::vector<std::string> names;
  for (const auto& entry :
       std::filesystem::directory_iterator(test_support::ShippedContentFolder() / "Resources" / "Segments")) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  // A directory is listed in no particular order; sorting makes the tests visit the segments in
  // the same order on each machine.
  std::sort(names.begin(), names.end());
  return names;
}

class SegmentContent : public game_test::ShippedContentFixture<> {
 protected:
  // A live copy of a segment template, as a level makes one.
  engine::SceneObject& Make(const std::string& name) { return ShippedContentFixture::Make("Segments/" + name); }

  /// The tags of the solid Default-layer colliders a ray finds straight down from
  /// one unit above `point`, as the runner's ground checks cast it.
  std::set<std::string> GroundTagsBelow(engine::Vec3 point) {
    // Room for 16 hits. Only the first count entries are filled, and the collider of any other
    // must not be followed.
    std::array<engine::RaycastHit, 16> hits{};
    // The ray starts one unit above the point and is 3 long, so it reaches 2 units below it.
    // Triggers are ignored, which leaves what can be stood on.
    const int count =
        engine::PhysicsWorld::Of(runtime).RaycastAll(point + engine::kUp, -engine::kUp, GROUND_RAY_DISTANCE, hits,
                                                     engine::LayerBit(Layers::Default), engine::QueryTriggers::Ignore);
    std::set<std::string> tags;
    for (int i = 0; i < count; ++i) {
      // A collider without tags adds nothing, so an empty set means no tagged ground, not that the
      // ray hit nothing.
      for (const std::string& tag : hits[i].collider->Owner().Tags()) tags.insert(tag);
    }
    return tags;
  }

  /// Takes a copy out of the physics world at once, so the next copy, made at the
  /// same place, is found alone.
  void Discard(engine::SceneObject& copy) {
    copy.SetActive(false);
    runtime.Destroy(copy);
  }

  static constexpr float GROUND_RAY_DISTANCE = 3.0f;
};

TEST_F(SegmentContent, EverySegmentLoadsWithoutFaultsWithASplineAndAFloor) {
  const std::vector<std::string> names = SegmentTemplates();
  // Connection and 13 segments, in step with the count after the loop. Without a lower bound, an
  // empty folder would pass with nothing checked.
  ASSERT_GE(names.size(), 14u);
  int segments = 0;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const engine::Ref<engine::SceneObject> root = resources.LoadTemplate("Segments/" + name);
    ASSERT_TRUE(root);
    // The junction between segments is no segment itself, so loading it is all that is checked
    // here.
    if (name == "Connection") continue;
    engine::SceneObject& copy = runtime.Instantiate(*root);
    Segment* segment = copy.GetComponent<Segment>();
    ASSERT_NE(segment, nullptr);
    ASSERT_NE(segment->Spline(), nullptr);
    ASSERT_NE(segment->floor.Get(), nullptr);
    // Builds the floor now. This test runs no frame, and the mesh is read two lines further on.
    segment->RebuildImmediate();
    EXPECT_GT(segment->Spline()->CalculateLength(), 10.0f);
    EXPECT_FALSE(segment->floor->Mesh().Empty());
    ++segments;
  }
  EXPECT_GE(segments, 13);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
}

TEST_F(SegmentContent, TheRunnerFindsFloorUnderItAlongEverySegment) {
  struct Spot {
    const char* where;
    double percent;
    float across;  // to the right of the spline; the track is 6 wide
  };
  // The edge spots lie 2.5 to either side, half a unit inside the track's half width of 3.
  const Spot spots[] = {{"start", 0.0, 0.0f},
                        {"middle", 0.5, 0.0f},
                        {"end", 1.0, 0.0f},
                        {"left edge", 0.5, -2.5f},
                        {"right edge", 0.5, 2.5f}};
  for (const std::string& name : SegmentTemplates()) {
    if (name == "Connection") continue;
    SCOPED_TRACE(name);
    engine::SceneObject& copy = Make(name);
    // Gives the new copy a frame to settle in the physics world before rays are cast at it.
    runtime.Frame(1.0 / 60.0);
    const engine::SplineComputer& spline = *copy.GetComponent<Segment>()->Spline();
    const float length = spline.CalculateLength();
    for (const Spot& spot : spots) {
      SCOPED_TRACE(spot.where);
      // Half a unit in from the ends: the floor ends exactly where the spline does.
      const double inset = 0.5 / length;
      // On a spline 20 long the inset is 0.025, so the start is sampled at 0.025 and the end at
      // 0.975, while the middle stays at 0.5. The length must be at least 1, or the lower bound
      // would pass the upper one, which std::clamp does not allow.
      const engine::SplineSample sample = spline.Evaluate(std::clamp(spot.percent, inset, 1.0 - inset));
      const std::set<std::string> tags = GroundTagsBelow(sample.position + sample.Right() * spot.across);
      EXPECT_TRUE(tags.contains("Floor") || tags.contains("Island"));
    }
    // A copy left behind would keep its floor under the next segment's rays and could hide a gap
    // there.
    Discard(copy);
  }
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
}

TEST_F(SegmentContent, GoalStepsAreFloorAtTheirTopAndTheIslandIsIslandBesideTheTrack) {
  struct Case {
    const char* name;
    bool island;
  };
  for (const Case& c : {Case{"Goal", true}, Case{"Goal4Steps", true}, Case{"GoalNoIsland", false}}) {
    SCOPED_TRACE(c.name);
    engine::SceneObject& copy = Make(c.name);
    runtime.Frame(1.0 / 60.0);
    for (const auto& step : copy.GetComponent<SegmentGoal>()->steps) {
      const engine::Vec3 top = step->FloorPosition();
      // With a single slot the count can't exceed 1, and the checks below count on that slot
      // holding the nearest hit.
      std::array<engine::RaycastHit, 1> hit{};
      ASSERT_EQ(engine::PhysicsWorld::Of(runtime).RaycastAll(top + engine::kUp, -engine::kUp, GROUND_RAY_DISTANCE, hit,
                                                             engine::LayerBit(Layers::Default),
                                                             engine::QueryTriggers::Ignore),
                1);
      EXPECT_NEAR(hit[0].point.y, top.y, 1e-3f) << "the nearest ground is the step's top";
      EXPECT_TRUE(hit[0].collider->Owner().HasTag("Floor"));
    }
    // Well beside the track, over the island's ground.
    const engine::SplineSample island = copy.GetComponent<Segment>()->Spline()->Evaluate(0.8);
    // Five units across is 2 beyond the track's edge. The sets are compared whole: a goal with an
    // island must show Island and no Floor beside the track, and the one without must show no
    // tagged ground.
    for (const float across : {-5.0f, 5.0f}) {
      EXPECT_EQ(GroundTagsBelow(island.position + island.Right() * across),
                c.island ? std::set<std::string>{"Island"} : std::set<std::string>{});
    }
    Discard(copy);
  }
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
}

TEST_F(SegmentContent, TrackCollidersAreStaticGroundIsSolidAndTheRestAreTriggersOffTheDefaultLayer) {
  for (const std::string& name : SegmentTemplates()) {
    SCOPED_TRACE(name);
    std::vector<engine::Collider*> colliders;
    // These copies are never discarded and lie on top of each other, which does no harm because
    // this test reads collider settings and casts no rays.
    Make(name).GetComponentsInChildren(colliders, true);
    for (const engine::Collider* collider : colliders) {
      const engine::SceneObject& owner = collider->Owner();
      // The finish track a goal builds carries its vehicle's body; the finish content tests check it.
      if (owner.GetComponentInParent<LevelWin>(true)) continue;
      SCOPED_TRACE(owner.Name());
      // A money bag rolls off when kicked: its body is solid and moves, off the runner's layers.
      if (owner.GetComponentInParent<MoneyBag>(true)) {
        // Each collider of a bag must be a trigger or sit on DefaultNotPlayer; a solid one on
        // Default fails. The static check below is skipped, since a bag's body has to move.
        EXPECT_TRUE(collider->IsTrigger() || owner.Layer() == Layers::DefaultNotPlayer);
        continue;
      }
      EXPECT_EQ(collider->AttachedRigidbody(), nullptr) << "track colliders are static";
      const bool ground = owner.HasTag("Floor") || owner.HasTag("Island");
      if (ground) {
        // The ground rays in this fixture look at the Default layer alone, so a floor on another
        // layer would not be found.
        EXPECT_EQ(owner.Layer(), Layers::Default);
      }
      // Ground and goal steps are solid; what is left on the Default layer would be an untagged wall.
      if (ground || owner.Layer() == Layers::GoalFloorTrigger) {
        // Despite the layer's name, a collider on GoalFloorTrigger has to be solid.
        EXPECT_FALSE(collider->IsTrigger());
      } else {
        EXPECT_TRUE(collider->IsTrigger());
        EXPECT_NE(owner.Layer(), Layers::Default);
      }
    }
  }
}

TEST_F(SegmentContent, TheTuningNamesTheJunctionTemplateWithItsNode) {
  const auto variables = resources.Load<Variables>("Tuning/Variables");
  ASSERT_TRUE(variables);
  ASSERT_TRUE(variables->level.connection);
  EXPECT_EQ(variables->level.connection->Name(), "Connection");
  // The node is checked on a live copy, so the component's reference to it has to survive
  // instantiation as well as loading.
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
    // Starts at 1 to compare each step with the one before. Both comparisons are strict: two steps
    // at the same height or the same z fail.
    for (std::size_t i = 1; i < goal->steps.size(); ++i) {
      EXPECT_GT(goal->steps[i]->FloorPosition().y, goal->steps[i - 1]->FloorPosition().y);
      EXPECT_GT(goal->steps[i]->FloorPosition().z, goal->steps[i - 1]->FloorPosition().z);
    }
    // The spawn point, the finish track and the island component come together or not at all. No
    // frame has run yet, so the finish track must be there as soon as the copy is made.
    EXPECT_EQ(static_cast<bool>(goal->levelWinSpawn), c.finish);
    EXPECT_EQ(goal->FinishTrack() != nullptr, c.finish);
    EXPECT_EQ(copy.GetComponent<SegmentIsland>() != nullptr, c.finish);
    if (c.finish) {
      const auto& groups = copy.GetComponent<Segment>()->Spline()->TriggerGroups();
      ASSERT_FALSE(groups.empty());
      bool on = false;
      bool off = false;
      // Looks at the first group only. One trigger with each prefix is enough, and whatever
      // follows the prefix in its name is free.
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
  // Both ends are stored as values before the mirroring below, which changes the left curve in
  // place.
  const engine::Vec3 leftEnd = left.GetComponent<Segment>()->Spline()->EvaluatePosition(1.0);
  const engine::Vec3 rightEnd = right.GetComponent<Segment>()->Spline()->EvaluatePosition(1.0);
  // Right is +x, so the left curve must end at a negative x. The margin of 3 rules out a spline
  // that barely bends.
  EXPECT_LT(leftEnd.x, -3.0f);
  EXPECT_GT(rightEnd.x, 3.0f);
  left.GetComponent<Segment>()->Mirror();
  // The left curve is evaluated again after Mirror(). World positions can be compared directly
  // because both copies were made at the same place.
  EXPECT_NEAR(glm::distance(left.GetComponent<Segment>()->Spline()->EvaluatePosition(1.0), rightEnd), 0.0f, 1e-3f);
}

TEST_F(SegmentContent, OnlyTheGoalsCheckpointIsAGoalCheckpoint) {
  for (const auto& [name, isGoal] :
       {std::pair{"Goal", true}, std::pair{"Straight", false}, std::pair{"SCurve", false}}) {
    SCOPED_TRACE(name);
    // The copy lives on in the runtime after this statement, so the pointer stays valid for the
    // checks below.
    const Checkpoint* checkpoint = Make(name).GetComponentInChildren<Checkpoint>();
    ASSERT_NE(checkpoint, nullptr);
    // An ordinary segment must have a checkpoint too; only its kind differs from the goal's.
    EXPECT_EQ(checkpoint->IsGoal(), isGoal);
  }
}

}  // namespace
