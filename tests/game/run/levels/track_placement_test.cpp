// Where the track objects stand: the placement rules, shown on a small fixture
// track, then held by every shipped level.

#include "tests/game/run/levels/track_placement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "game/run/levels/level_base.h"
#include "game/track/stocks/segment_invest.h"
#include "game/track/taxes/tax_gate.h"
#include "tests/game/player/trigger_box.h"
#include "tests/game/run/levels/shipped_levels.h"
#include "tests/support/log_capture.h"

namespace {

using player_test::MakeTriggerBox;
using testing::HasSubstr;

// Runs level_test::PlacementFaults over track segments and checks the list of faults it returns.
// The table test builds a fresh scene for each case and expects either no fault or exactly one
// with the given wording, which shows that the rules can fail. The fixture then applies the same
// function to levels from the generator, with the game's own reach limit, and adds checks on stock
// gates, boards and taxes. Each of those levels is built, checked and discarded before the next.
constexpr engine::Vec3 BILL{0.5f, 0.5f, 0.3f};
constexpr engine::Vec3 BLOCK{1.2f, 1.0f, 0.8f};

// A straight 40-unit segment along +z; each case puts its objects on it.
TEST(TrackPlacement, EachBrokenRuleIsNamedAndAFairPlacementHasNone) {
  struct Item {
    const char* name;  // of the object under the segment: the bills of a line share one, numbered
    int layer;
    engine::Vec3 at;
    engine::Vec3 size;
  };
  // The names decide which bills form a line. Left1 and Right1 lie 3.0 apart sideways and 0.5
  // along the track, steeper than the bend case (3.5 sideways over 1.0), yet they pass because
  // their names differ before the number. Renaming bills can therefore change a case's result.
  const struct {
    const char* name;
    std::vector<Item> items;
    const char* fault;  // nullptr: none
  } cases[] = {
      {"a bill line, an obstacle beside it and a gate",
       {{"Bills1", Layers::MoneyTrigger, {-1.5f, 0.5f, 10.0f}, BILL},
        {"Bills2", Layers::MoneyTrigger, {-1.0f, 0.5f, 12.0f}, BILL},
        {"Bills3", Layers::MoneyTrigger, {-0.5f, 0.5f, 14.0f}, BILL},
        {"Obstacle", Layers::ObstacleTrigger, {1.5f, 0.5f, 12.0f}, BLOCK},
        {"Gate", Layers::GateTrigger, {0.0f, 1.0f, 30.0f}, {6.0f, 2.0f, 0.3f}}},
       nullptr},
      {"two lines side by side",
       {{"Left1", Layers::MoneyTrigger, {-1.5f, 0.5f, 10.0f}, BILL},
        {"Right1", Layers::MoneyTrigger, {1.5f, 0.5f, 10.5f}, BILL}},
       nullptr},
      {"a bill beyond the runner's reach",
       {{"Bill", Layers::MoneyTrigger, {2.8f, 0.5f, 10.0f}, BILL}},
       "out of the runner's reach"},
      {"an obstacle beside the track",
       {{"Obstacle", Layers::ObstacleTrigger, {3.4f, 0.5f, 10.0f}, BLOCK}},
       "off the track"},
      {"an enemy half over the rail", {{"Enemy", Layers::EnemyTrigger, {2.8f, 0.5f, 10.0f}, BLOCK}}, "off the track"},
      {"a bill inside an obstacle",
       {{"Obstacle", Layers::ObstacleTrigger, {0.0f, 0.5f, 10.0f}, BLOCK},
        {"Bill", Layers::MoneyTrigger, {0.2f, 0.5f, 10.1f}, BILL}},
       "inside another"},
      {"a bill line bending faster than a finger steers",
       {{"Bills1", Layers::MoneyTrigger, {-2.0f, 0.5f, 10.0f}, BILL},
        {"Bills2", Layers::MoneyTrigger, {1.5f, 0.5f, 11.0f}, BILL}},
       "too sharp a bend"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Runtime runtime;
    engine::SceneObject& root = runtime.CreateObject("Segment");
    engine::SplineComputer& spline = root.AddComponent<engine::SplineComputer>();
    spline.SetType(engine::SplineType::Linear);
    spline.SetPoints({{.position = {0, 0, 0}}, {.position = {0, 0, 40}}});
    Segment& segment = root.AddComponent<Segment>();
    segment.spline = &spline;
    for (const Item& item : c.items) MakeTriggerBox(runtime, item.layer, item.at, item.size, &root, item.name);
    runtime.Frame(1.0 / 60.0);
    const std::vector<std::string> faults = level_test::PlacementFaults({&segment}, {});
    // A null fault must take this branch, since HasSubstr cannot be built from a null pointer.
    if (!c.fault) {
      EXPECT_THAT(faults, testing::IsEmpty());
    } else {
      // Exactly one fault is required, so a case must break its own rule without tripping a
      // second. The assertion also guards faults[0], and a failure here ends the whole test,
      // skipping the remaining cases.
      ASSERT_EQ(faults.size(), 1u) << testing::PrintToString(faults);
      EXPECT_THAT(faults[0], HasSubstr(c.fault));
    }
  }
}

class ShippedTrackPlacement : public level_test::ShippedLevels {
 protected:
  // A failed ASSERT returns from this function alone, so the caller's loop still goes on to the
  // next level.
  void Check(int levelNr, LevelType type) {
    SCOPED_TRACE(fmt::format("level {}{}", levelNr, type == LevelType::Bonus ? " bonus" : ""));
    LevelBase* level = Build(levelNr, type);
    ASSERT_NE(level, nullptr);
    level_test::PlacementLimits limits;
    // The reach comes from the player's own settings, so the bill rule follows a change to maxX;
    // the fixture track above uses the default limits.
    limits.maxX = main->variables->player.maxX;
    const std::vector<Segment*> segments = level->Segments();
    EXPECT_THAT(level_test::PlacementFaults(segments, limits), testing::IsEmpty());

    std::vector<SegmentInvest*> gates;
    level->Owner().GetComponentsInChildren(gates);
    std::vector<TaxGate*> taxes;
    level->Owner().GetComponentsInChildren(taxes);
    int taxTriggers = 0;
    // Tax triggers are also counted by collider layer, which catches one that stands without a
    // TaxGate component.
    for (const level_test::PlacedCollider& place : level_test::PlaceColliders(segments)) {
      if (place.layer == Layers::TaxTrigger || place.layer == Layers::TaxGateTrigger) ++taxTriggers;
    }
    // Bonus levels may have no stock gate, but any they do have must still pass the loop below.
    if (type == LevelType::Normal) {
      EXPECT_FALSE(gates.empty()) << "a level without a stock gate";
    }
    for (const SegmentInvest* gate : gates) {
      EXPECT_NE(gate->Owner().Find(SegmentInvest::GATE_NAME), nullptr) << "an investment segment without its gate";
      EXPECT_NE(gate->GetBoard(), nullptr) << "a gate whose pick no board plays (and so never pays)";
    }
    // Covers levels 1 and 2, including the bonus run of 2. From level 3 on taxes are allowed, not
    // required.
    if (levelNr < FIRST_TAX_LEVEL) {
      EXPECT_TRUE(taxes.empty() && taxTriggers == 0) << "taxes before level " << FIRST_TAX_LEVEL;
    }
    EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
    // Comes last because the segments, gates and taxes gathered above are raw pointers into this
    // level.
    Discard(*level);
  }

  static constexpr int FIRST_TAX_LEVEL = 3;
};

TEST_F(ShippedTrackPlacement, AuthoredBonusAndProceduralLevelsPlaceTheirObjectsFairly) {
  ASSERT_TRUE(generator);
  const int authored = static_cast<int>(generator->levels.size());
  for (int levelNr = 1; levelNr <= authored; ++levelNr) Check(levelNr, LevelType::Normal);
  Check(2, LevelType::Bonus);
  // Continues past the authored list: with 10 authored levels this checks 11 to 40.
  for (int levelNr = authored + 1; levelNr <= authored + 30; ++levelNr) Check(levelNr, LevelType::Normal);
}

}  // namespace
