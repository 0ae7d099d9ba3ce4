/*
 * Builds procedural levels from small test content and checks the slots, layout, gates and
 * segments that come out. Most tests set remote values or swap the generator's lists, build a
 * level for a number and inspect its segments; loops discard a level before building the next.
 * Expected counts come from replaying the first draws with the same seed, so these tests depend on
 * the order in which the assembly draws.
 */
#include "game/run/levels/level_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/run/segments/random_elements.h"
#include "game/run/segments/segment_goal.h"
#include "game/track/collectibles/key.h"
#include "tests/game/run/levels/level_test_content.h"
#include "tests/support/log_capture.h"

namespace {

using level_test::json;

// The yaw of a heading in degrees, in (-180, 180].
float Yaw(engine::Quat heading) {
  // With x before z in atan2, a heading along +z reads 0 and one along +x reads 90, so a right
  // turn is positive.
  const engine::Vec3 forward = heading * engine::kForward;
  return glm::degrees(std::atan2(forward.x, forward.z));
}

class RunLevelsRandom : public level_test::LevelFixture {
 protected:
  // The draws the assembly starts with for a saved level number.
  struct Counts {
    int world;
    int plain;
    int invest;
  };
  // Repeats the assembly's first three draws from a fresh generator with the level's seed. The
  // order world, plain, invest matters: a swapped or added draw shifts the values after it, and
  // the tests that use these counts would expect the wrong numbers.
  static Counts DrawnCounts(int levelNr) {
    PelkoBase::SeededRandom random(levelNr * LevelGenerator::LEVEL_SEED_FACTOR);
    const int world = random.Next(0, 3);
    const int plain = random.Next(4, 6);
    return {world, plain, random.Next(1, 3)};
  }

  // What makes one build of a level: per segment its name, layout, place and chosen variant.
  static std::vector<std::string> Fingerprint(const LevelBase& level) {
    std::vector<std::string> lines;
    for (const Segment* segment : level.Segments()) {
      const engine::Vec3 p = segment->Owner().GetTransform().Position();
      std::string variant;
      // The chosen variant shows in which children are active, written as one digit per child:
      // with the second of three active the text is 010.
      if (const RandomElements* holder = segment->Owner().GetComponentInChildren<RandomElements>()) {
        for (const auto& child : holder->Owner().Children()) variant += child->ActiveSelf() ? '1' : '0';
      }
      const SegmentInvest* invest = segment->Owner().GetComponent<SegmentInvest>();
      // Positions are rounded to two decimals, and -1 stands for a segment without a gate.
      lines.push_back(fmt::format("{} {} {:.2f} {:.2f} {} {}", segment->Owner().Name(), segment->IsMirrored(), p.x, p.z,
                                  variant, invest ? static_cast<int>(invest->Type()) : -1));
    }
    for (const auto& piece : level.Owner().Find("Environment")->Children()) {
      const engine::Vec3 p = piece->GetTransform().Position();
      lines.push_back(fmt::format("dressing {} {:.2f} {:.2f}", piece->Name(), p.x, p.z));
    }
    return lines;
  }

  // A segment ending `angle` degrees to the right of its start direction.
  engine::Ref<engine::SceneObject> SegmentTurning(float angle) {
    // The last point lies 10 units from the middle one in the turned direction; for 30 degrees it
    // is (5, 0, 18.66). The angle is part of the name, so different turns do not overwrite each
    // other's file.
    const float radians = glm::radians(angle);
    const std::string name = fmt::format("Turn{}", angle);
    Write("Segments/" + name,
          json{{"template",
                level_test::SegmentTree(
                    name, "s", {{0, 0, 0}, {0, 0, 10}, {10 * std::sin(radians), 0, 10 + 10 * std::cos(radians)}})}});
    return resources.LoadTemplate("Segments/" + name);
  }
};

TEST_F(RunLevelsRandom, SlotsHoldTheWishedInvestmentAndWorldSlots) {
  struct Case {
    int slots, invest, world;
  };
  for (const Case c : {Case{6, 2, 2}, Case{4, 1, 0}, Case{7, 2, 2}, Case{5, 1, 1}}) {
    for (int seed = 1; seed < 30; ++seed) {
      SCOPED_TRACE(fmt::format("{} slots, {} invest, {} world, seed {}", c.slots, c.invest, c.world, seed));
      PelkoBase::SeededRandom random(seed);
      const std::vector<LevelRandom::SegmentType> slots = LevelRandom::DrawSlots(c.slots, c.invest, c.world, random);
      ASSERT_EQ(static_cast<int>(slots.size()), c.slots);
      // The first slot must not be an investment, so a gate cannot directly follow the start
      // segment.
      EXPECT_NE(slots[0], LevelRandom::SegmentType::Invest);
      EXPECT_EQ(std::ranges::count(slots, LevelRandom::SegmentType::Invest), c.invest);
      EXPECT_EQ(std::ranges::count(slots, LevelRandom::SegmentType::World), c.world);
    }
  }
}

TEST_F(RunLevelsRandom, LayoutKeepsTheHeadingNearStraightAhead) {
  struct Case {
    float heading;   // degrees before the segment
    float turn;      // the segment's own end turn
    float designed;  // the heading when the design may be taken (NAN: not allowed)
    float mirrored;  // the heading when the mirror may be taken (NAN: not allowed)
  };
  const Case cases[] = {
      {0, 30, 30, -30},    // both allowed
      {30, 30, NAN, 0},    // only the mirror stays within 45
      {-30, 30, 0, NAN},   // only the design
      {10, 60, NAN, -50},  // neither: the mirror is nearer
      {-10, 60, 50, NAN},  // neither: the design is nearer
      {0, 90, NAN, -90},   // neither, at equal distance: mirrored
      {0, 45, NAN, -45},   // exactly 45 is not within: tie, mirrored
  };
  // A finished level serves as the place to append to: CreateSegment is called on it directly, and
  // the new segment is then the last in Segments().
  LevelBase& level = BuildRandom(11);
  auto& random = static_cast<LevelRandom&>(level);
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("heading {}, turn {}", c.heading, c.turn));
    const engine::Ref<engine::SceneObject> segmentTemplate = SegmentTurning(c.turn);
    ASSERT_TRUE(segmentTemplate);
    // Eight attempts, because where both layouts are allowed the choice may differ from call to
    // call.
    for (int attempt = 0; attempt < 8; ++attempt) {
      const engine::Quat after = random.CreateSegment(*segmentTemplate, engine::AngleAxis(c.heading, engine::kUp));
      const Segment* made = level.Segments().back();
      // For heading 30 and turn 30 the design would lead to 60, beyond 45, so the mirror's 0 is
      // expected. NAN marks the layout that must not be chosen; it compares equal to nothing,
      // hence isnan.
      const float expected = made->IsMirrored() ? c.mirrored : c.designed;
      ASSERT_FALSE(std::isnan(expected)) << (made->IsMirrored() ? "mirrored" : "designed") << " is not allowed";
      EXPECT_NEAR(Yaw(after), expected, 0.01f);
    }
  }
}

TEST_F(RunLevelsRandom, TheSameLevelNumberBuildsTheSameTrack) {
  SetRemote(json{{"I_CHOICE_SETTING", 2}});
  for (int levelNr : {11, 14, 23}) {
    SCOPED_TRACE(levelNr);
    LevelBase& first = BuildRandom(levelNr);
    // The fingerprint is plain text, so it outlives the first level, which is discarded before the
    // second is built.
    const std::vector<std::string> once = Fingerprint(first);
    Discard(first);
    LevelBase& second = BuildRandom(levelNr);
    EXPECT_EQ(Fingerprint(second), once);
    Discard(second);
  }
}

TEST_F(RunLevelsRandom, SegmentCountFollowsTheDrawsAndTheWorldList) {
  // Levels 1-5 are in the first world (one world segment), 6-10 in the second (none).
  for (int levelNr = 1; levelNr <= 10; ++levelNr) {
    SCOPED_TRACE(levelNr);
    const Counts counts = DrawnCounts(levelNr);
    // Slots = plain + world wished; the investment slots are among them, and the
    // world slots of a world without segments add nothing.
    const int skipped = levelNr <= 5 ? 0 : counts.world;
    LevelBase& level = BuildRandom(levelNr);
    // The two ones are the start and goal segments. With 4 plain and 2 world slots drawn, level 3
    // would have 1 + 4 + 2 + 1 = 8 segments and level 7 would have 6, as its two world slots add
    // nothing.
    EXPECT_EQ(static_cast<int>(level.Segments().size()), 1 + counts.plain + counts.world - skipped + 1);
    EXPECT_EQ(static_cast<int>(Invests(level).size()), counts.invest);
    Discard(level);
  }
}

// A variant level swaps the world's segments as it swaps the plain ones: the
// first world's only segment is replaced wherever it is drawn.
TEST_F(RunLevelsRandom, AVariantLevelsWorldSegmentsTakeTheSegmentOverrides) {
  // Looks for the first level from 1 to 5 that draws a world slot, as the next numbers lie in the
  // world without segments. The assert below catches the case that none does.
  int levelNr = 1;
  while (levelNr < 5 && DrawnCounts(levelNr).world == 0) ++levelNr;
  ASSERT_GT(DrawnCounts(levelNr).world, 0);
  SetRemote(json{{"B_USE_LEVELS_VARIANTS", true}, {"S_LEVELS_VARIANTS", std::to_string(levelNr)}});
  // With Straight as the only plain segment, a Turn can come from the world's list alone, so the
  // number of Variants must equal the number of drawn world slots.
  generator->collectSegments = {level_test::ProjectPath("Segments/Straight")};
  generator->globalSegmentsOverrides = {
      {level_test::ProjectPath("Segments/Turn"), level_test::ProjectPath("Segments/Variants")}};
  const LevelBase& level = BuildRandom(levelNr);
  int variants = 0;
  for (const Segment* segment : level.Segments()) {
    EXPECT_NE(segment->Owner().Name(), "Turn");
    variants += segment->Owner().Name() == "Variants";
  }
  EXPECT_EQ(variants, DrawnCounts(levelNr).world);
}

TEST_F(RunLevelsRandom, OnATwoGateChoiceLevelTheFirstGateIsTheChoice) {
  SetRemote(json{{"I_CHOICE_SETTING", 2}});
  int twoGateLevels = 0;
  // Visits 5, 8, 11 and so on up to 92, thirty levels. Those that do not draw two gates are
  // skipped, and the count at the end keeps the test from passing without a single two-gate level.
  for (int levelNr = 5; levelNr < 5 + 3 * 30; levelNr += 3) {
    if (DrawnCounts(levelNr).invest != 2) continue;
    ++twoGateLevels;
    LevelBase& level = BuildRandom(levelNr);
    const std::vector<SegmentInvest*> invests = Invests(level);
    ASSERT_EQ(invests.size(), 2u);
    EXPECT_EQ(invests[0]->Type(), ChoiceType::Choice) << levelNr;
    EXPECT_EQ(invests[1]->Type(), ChoiceType::Stock) << levelNr;
    Discard(level);
  }
  EXPECT_GT(twoGateLevels, 0);
}

TEST_F(RunLevelsRandom, PlainPairsFollowTheGroupSwitches) {
  struct Case {
    bool moreStocks;
    bool update3;
    std::set<std::string> goods;
  };
  const Case cases[] = {
      {true, true, {"GoodA", "GoodB", "GoodC"}}, {true, false, {"GoodA", "GoodB"}}, {false, true, {"GoodA", "GoodB"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("more {} update3 {}", c.moreStocks, c.update3));
    SetRemote(json{{"B_MORE_STOCKS", c.moreStocks}, {"B_USE_UPDATE_THREE_STOCKS", c.update3}});
    // Collects the good companies seen over levels 11 to 40. Comparing whole sets checks both
    // ways: a group that is switched off must not appear, and one that is on must appear at least
    // once. In these cases GoodC needs both switches.
    std::set<std::string> goods;
    for (int levelNr = 11; levelNr < 41; ++levelNr) {
      LevelBase& level = BuildRandom(levelNr);
      for (const SegmentInvest* invest : Invests(level)) {
        ASSERT_TRUE(invest->Left() && invest->Right());
        for (const auto& stock : {invest->Left(), invest->Right()}) {
          if (stock->company.starts_with("Good")) goods.insert(stock->company);
        }
      }
      Discard(level);
    }
    EXPECT_EQ(goods, c.goods);
  }
}

TEST_F(RunLevelsRandom, TheCityBuilderTakesTheGoalWithoutIsland) {
  for (const bool cityBuilder : {false, true}) {
    SCOPED_TRACE(cityBuilder);
    SetRemote(json{{"B_USE_CITY_BUILDER", cityBuilder}});
    LevelBase& level = BuildRandom(12);
    EXPECT_EQ(level.Segments().back()->Owner().Name(), cityBuilder ? "GoalNoIsland" : "Goal");
    EXPECT_EQ(&level.GoalSegment()->Owner(), &level.Segments().back()->Owner());
    Discard(level);
  }
}

// ---- Mends -----------------------------------------------------------------------------

TEST_F(RunLevelsRandom, TooFewPairsAreReusedInOrder) {
  Write("Stocks/OnePair",
        json{{"asset", "StockPairs"},
             {"fields",
              {{"pairs", json::array({json{{"good", level_test::AssetAt("Stocks/GoodA")},
                                           {"bads", json::array({level_test::AssetAt("Stocks/BadA")})}}})}}}});
  Write("Stocks/Small",
        json{{"asset", "StockManager"}, {"fields", {{"stocks", level_test::AssetAt("Stocks/OnePair")}}}});
  generator->stockManager = resources.Load<StockManager>("Stocks/Small");
  // A single pair runs short once a level has two gates, so the search goes on until such a number
  // is found.
  int levelNr = 11;
  while (DrawnCounts(levelNr).invest != 2) ++levelNr;
  LevelBase& level = BuildRandom(levelNr);
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, "pairs are reused"));
  for (const SegmentInvest* invest : Invests(level)) {
    ASSERT_TRUE(invest->Left() && invest->Right());
    // Compared as a set because the good stock may stand on either side.
    EXPECT_EQ(std::set<std::string>({invest->Left()->company, invest->Right()->company}),
              std::set<std::string>({"GoodA", "BadA"}));
  }
}

TEST_F(RunLevelsRandom, NoPairsLeaveTheGatesWithoutStocks) {
  Write("Stocks/Empty", json{{"asset", "StockManager"}});
  generator->stockManager = resources.Load<StockManager>("Stocks/Empty");
  LevelBase& level = BuildRandom(11);
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, "no stock pair"));
  // Without this the loop below would pass on a level that has no gates.
  ASSERT_FALSE(Invests(level).empty());
  for (const SegmentInvest* invest : Invests(level)) EXPECT_FALSE(invest->Left() || invest->Right());
}

// The plain segments take the overrides of the level number the level is built for.
TEST_F(RunLevelsRandom, PlainSegmentsFollowTheOverridesOfItsLevelNumber) {
  Write("Segments/Marked", json{{"template", level_test::SegmentTree("Marked", "s", {{0, 0, 0}, {0, 0, 20}})}});
  const std::string marked = level_test::ProjectPath("Segments/Marked");
  std::vector<SegmentOverride> toMarked;
  for (const std::string& plain : generator->collectSegments) toMarked.push_back({plain, marked});
  generator->randomLevelOverrides = {{5, toMarked}};
  SetRemote(json{{"B_USE_LEVELS_VARIANTS", true}, {"S_LEVELS_VARIANTS", "5"}});
  // Level 5 is on the variant list and has an override entry; level 6 has neither, so it must keep
  // its plain segments.
  for (const auto& [levelNr, overridden] : {std::pair{5, true}, std::pair{6, false}}) {
    SCOPED_TRACE(levelNr);
    LevelBase& level = BuildRandom(levelNr);
    const auto isMarked = [](const Segment* segment) { return segment->Owner().Name() == "Marked"; };
    EXPECT_EQ(std::ranges::any_of(level.Segments(), isMarked), overridden);
    Discard(level);
  }
}

TEST_F(RunLevelsRandom, OneChestKeySurvives) {
  Write("Segments/Keys", json{{"template", level_test::SegmentTree("Keys", "s", {{0, 0, 0}, {0, 0, 20}}, json::array(),
                                                                   level_test::Parse(R"([
    {"name": "Key1", "components": [{"type": "Key"}]}, {"name": "Key2", "components": [{"type": "Key"}]},
    {"name": "Key3", "components": [{"type": "Key"}]}])"))}});
  // Segments with three keys are the only plain ones, so more keys are placed than may remain. The
  // limit of one holds for the level as a whole, not per segment.
  generator->collectSegments = {level_test::ProjectPath("Segments/Keys")};
  LevelBase& level = BuildRandom(12);
  std::vector<Key*> keys;
  level.Owner().GetComponentsInChildren(keys, true);
  EXPECT_EQ(keys.size(), 1u);
}

}  // namespace
