/*
 * Drives followers along a segment's spline to see the island triggers switch a shared bool value,
 * and runs Init to see platforms take the world's material. The fixture gives the component its
 * variables while the root is inactive, then activates it. Trigger tests create a follower with
 * Runner, jump it with MoveTo and read onIsland, which the component reaches through the shared
 * variables.
 */
#include "game/run/segments/segment_island.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/splines/spline_follower.h"
#include "game/framework/core/value_assets.h"
#include "game/track/island/island_platform.h"
#include "tests/game/run/segments/segment_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using segments_test::Points;
using segments_test::SegmentFixture;

// A straight 20-unit island segment whose first trigger group marks the
// island from the middle on; a second group and a foreign trigger must be left alone.
class SegmentIslandTriggers : public SegmentFixture {
 protected:
  SegmentIslandTriggers() {
    // On a straight linear spline a percent maps directly to distance: 0.5 is z = 10 of 20.
    spline->SetType(engine::SplineType::Linear);
    spline->SetPoints(Points({{0, 0, 0}, {0, 0, 20}}));
    engine::SplineTriggerGroup island{.name = "Island", .triggers = {}};
    island.triggers.push_back({.name = "NotOnIsland", .percent = 0.1, .type = engine::SplineTriggerType::Forward});
    island.triggers.push_back({.name = "OnIslandStart", .percent = 0.5, .type = engine::SplineTriggerType::Forward});
    // Sits in the island group under an unrelated name, so crossing it at 0.7 must not change the
    // value.
    island.triggers.push_back({.name = "Sound", .percent = 0.7});
    engine::SplineTriggerGroup other{.name = "Other", .triggers = {}};
    other.triggers.push_back({.name = "NotOnIslandLate", .percent = 0.9, .type = engine::SplineTriggerType::Forward});
    spline->TriggerGroups() = {island, other};

    variables->player.isPlayerOnIsland = onIsland;
    root.SetActive(false);
    island_ = &root.AddComponent<SegmentIsland>();
    island_->variables = variables;
    root.SetActive(true);
  }

  // A null tag leaves the follower untagged. Its speed is zero, so it stays put until MoveTo
  // shifts it.
  engine::SplineFollower& Runner(const char* tag) {
    engine::SceneObject& runner = runtime.CreateObject("Runner");
    if (tag) runner.AddTag(tag);
    auto& follower = runner.AddComponent<engine::SplineFollower>();
    follower.SetSpline(spline);
    follower.SetFollowSpeed(0.0f);
    return follower;
  }

  // The true argument makes the jump fire the triggers between the old and the new percent.
  void MoveTo(engine::SplineFollower& follower, double percent) { follower.SetPercent(percent, true); }

  std::shared_ptr<PelkoBase::BoolValue> onIsland = std::make_shared<PelkoBase::BoolValue>();
  std::shared_ptr<Variables> variables = std::make_shared<Variables>();
  SegmentIsland* island_ = nullptr;
};

TEST_F(SegmentIslandTriggers, ThePlayerCrossingTheTriggersSetsAndClearsTheOnIslandValue) {
  std::vector<bool> notified;
  onIsland->AddListener([&](bool value) { notified.push_back(value); });
  engine::SplineFollower& runner = Runner("Player");

  MoveTo(runner, 0.6);  // past "NotOnIsland", then "OnIslandStart"
  EXPECT_TRUE(onIsland->Value());
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Info, "Player on island"));
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Info, "Player not on island"));

  MoveTo(runner, 0.95);  // the other group's trigger is not an island trigger, nor is "Sound"
  EXPECT_TRUE(onIsland->Value());

  // Going back to 0 passes both island triggers without effect; the next jump to 0.2 passes the
  // one at 0.1 and stops short of 0.5, so the value ends false.
  MoveTo(runner, 0.0);  // the triggers listen forwards only
  MoveTo(runner, 0.2);
  EXPECT_FALSE(onIsland->Value());
  // The first false is reported although the value was false already, so a write reaches the
  // listeners even when nothing changes.
  EXPECT_EQ(notified, (std::vector<bool>{false, true, false}));
}

TEST_F(SegmentIslandTriggers, OthersOnTheSplineChangeNothing) {
  engine::SplineFollower& untagged = Runner(nullptr);
  engine::SplineFollower& enemy = Runner("Enemy");
  // Both followers stop past 0.5, where one tagged Player would have set the value to true.
  MoveTo(untagged, 0.6);
  MoveTo(enemy, 0.6);
  EXPECT_FALSE(onIsland->Value());
}

TEST_F(SegmentIslandTriggers, WithoutTheTuningValueTheCrossingIsLogged) {
  // Cleared after the component woke: the value is looked up at the crossing, and a missing one is
  // logged.
  variables->player.isPlayerOnIsland = nullptr;
  engine::SplineFollower& runner = Runner("Player");
  test_support::ExpectErrorLog("no runner tuning value isPlayerOnIsland");
  MoveTo(runner, 0.2);
}

TEST_F(SegmentIslandTriggers, InitGivesTheIslandPlatformsTheWorldsIslandMaterial) {
  engine::SceneObject& platformObject = Child("Platform", {0, 0, 10});
  auto& renderer = platformObject.AddComponent<engine::MeshRenderer>();
  auto authored = std::make_shared<engine::Material>();
  renderer.material = authored;
  platformObject.AddComponent<IslandPlatform>().renderers = {&renderer};

  WorldData plain;
  segment->Init(&plain, nullptr);
  EXPECT_EQ(renderer.material, authored);  // no island material: left as authored

  WorldData world;
  world.islandMaterial = std::make_shared<engine::Material>();
  // A second Init on the same segment applies the material again; it is not a one-time step.
  segment->Init(&world, nullptr);
  EXPECT_EQ(renderer.material, world.islandMaterial);
}

}  // namespace
