/*
 * Checks the choice between two investment doors, from policy and stocks to a side and from a side
 * to a steering offset. Fixed policies ignore the stocks, good and bad compare them, and the
 * seeded one draws from a generator the caller passes in. The names used by flags are checked
 * against the parser too.
 */
#include "game/player/autoplay/gate_policy.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/app/main/stock_data.h"
#include "game/framework/utils/seeded_random.h"

namespace {

std::shared_ptr<StockData> Stock(float min, float max) {
  auto stock = std::make_shared<StockData>();
  stock->percentChange = {min, max};
  return stock;
}

TEST(GatePolicyTest, EachPolicyPicksItsDoor) {
  // The three ranges rank gainer, flat, loser by low end (10, -20, -50), by high end (40, 20, -10)
  // and by middle (25, 0, -30), so the table does not depend on which of them is compared.
  const auto gainer = Stock(10, 40);
  const auto loser = Stock(-50, -10);
  const auto flat = Stock(-20, 20);
  const struct {
    const char* name;
    GatePolicy policy;
    const StockData* left;
    const StockData* right;
    GateSide expected;
  } cases[] = {
      {"left whatever the stocks", GatePolicy::Left, gainer.get(), loser.get(), GateSide::Left},
      {"right whatever the stocks", GatePolicy::Right, gainer.get(), loser.get(), GateSide::Right},
      {"good: the gainer on the left", GatePolicy::Good, gainer.get(), loser.get(), GateSide::Left},
      {"good: the gainer on the right", GatePolicy::Good, loser.get(), gainer.get(), GateSide::Right},
      {"good: a flat stock beats a loser", GatePolicy::Good, loser.get(), flat.get(), GateSide::Right},
      {"bad: the loser on the right", GatePolicy::Bad, gainer.get(), loser.get(), GateSide::Right},
      {"bad: the loser on the left", GatePolicy::Bad, loser.get(), gainer.get(), GateSide::Left},
      {"good: a tie goes left", GatePolicy::Good, flat.get(), flat.get(), GateSide::Left},
      {"bad: a tie goes left", GatePolicy::Bad, flat.get(), flat.get(), GateSide::Left},
      {"good: a missing stock counts as flat", GatePolicy::Good, nullptr, loser.get(), GateSide::Left},
  };
  for (const auto& c : cases) {
    // No generator is passed: these policies must decide without one.
    EXPECT_EQ(ChooseGateSide(c.policy, c.left, c.right, nullptr), c.expected) << c.name;
  }
}

TEST(GatePolicyTest, SeededPicksRepeatWithTheSeedAndTakeBothDoors) {
  PelkoBase::SeededRandom first(42);
  // A second generator with the same seed, asked in step with the first. One shared generator
  // would give each call a different draw and prove nothing.
  PelkoBase::SeededRandom second(42);
  int right = 0;
  for (int gate = 0; gate < 40; ++gate) {
    const GateSide side = ChooseGateSide(GatePolicy::Seeded, nullptr, nullptr, &first);
    EXPECT_EQ(ChooseGateSide(GatePolicy::Seeded, nullptr, nullptr, &second), side) << "gate " << gate;
    // The comparison adds 1 for a right door and 0 for a left one.
    right += side == GateSide::Right;
  }
  // Of 40 picks, 6 to 34 must go right. The seed is fixed, so the count is the same on each run
  // and the wide bounds only rule out a pick stuck on one side.
  EXPECT_GT(right, 5);
  EXPECT_LT(right, 35);
  EXPECT_EQ(ChooseGateSide(GatePolicy::Seeded, nullptr, nullptr, nullptr), GateSide::Left) << "no generator";
}

TEST(GatePolicyTest, NamesParseBackToTheirPolicies) {
  for (const std::string& name : GatePolicyNames()) EXPECT_TRUE(ParseGatePolicy(name)) << name;
  // The order of the names matters: the first one is taken as the default.
  EXPECT_EQ(GatePolicyNames().front(), "good") << "the default";
  EXPECT_EQ(ParseGatePolicy("bad"), GatePolicy::Bad);
  // Parsing is case-sensitive, and an empty name yields no policy instead of the default.
  EXPECT_FALSE(ParseGatePolicy("Left"));
  EXPECT_FALSE(ParseGatePolicy(""));
}

TEST(GatePolicyTest, TheDoorOffsetIsWellInsideItsSide) {
  // A gate reads 0 as the left door: the right door's offset must be clearly positive.
  EXPECT_LT(GateSideOffset(GateSide::Left, 2.2f), -0.5f);
  EXPECT_GT(GateSideOffset(GateSide::Right, 2.2f), 0.5f);
  // The offset has to stay within the 2.2 passed in, so for this width the right door's target
  // lies above 0.5 and at most at 2.2.
  EXPECT_LE(GateSideOffset(GateSide::Right, 2.2f), 2.2f);
}

}  // namespace
