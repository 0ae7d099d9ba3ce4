/*
 * Checks how an item's price follows from its base price and the remote multiplier, and which
 * multipliers the ledger accepts. The tests put a value into the fake ledger's remoteMultiplier
 * and read it back through Price or PriceMultiplier. The guard tests also count the warnings
 * logged on the way.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "game/meta/items/buyable_item.h"
#include "tests/game/meta/items/fake_ledger.h"
#include "tests/support/log_capture.h"

namespace items_test {
namespace {

// Halves show the rounding: 150 is 1.5 hundreds and goes up to 200, 250 is 2.5 and goes down to
// 200, and 1000 times 1.25 is 12.5 hundreds and gives 1200. INT_MAX must come back as itself,
// though it is no multiple of 100.
struct PriceCase {
  int basePrice;
  float multiplier;
  int expected;
};

class ItemsPrice : public testing::TestWithParam<PriceCase> {};

// Base price times the multiplier, to the nearest 100, halves to the even hundred, held at the int range.
INSTANTIATE_TEST_SUITE_P(Rounding, ItemsPrice,
                         testing::Values(PriceCase{150, 1.0f, 200}, PriceCase{250, 1.0f, 200},
                                         PriceCase{249, 1.0f, 200}, PriceCase{351, 1.0f, 400}, PriceCase{0, 1.0f, 0},
                                         PriceCase{49, 1.0f, 0}, PriceCase{1000, 1.25f, 1200}, PriceCase{1000, 0.0f, 0},
                                         PriceCase{25000, 2.0f, 50000}, PriceCase{INT_MAX, 1.0f, INT_MAX},
                                         PriceCase{2000000000, 10.0f, INT_MAX}));

TEST_P(ItemsPrice, FollowsTheRule) {
  const PriceCase c = GetParam();
  auto item = Item("hut", c.basePrice);
  FakeLedger ledger;
  ledger.remoteMultiplier = c.multiplier;
  EXPECT_EQ(item->Price(ledger), c.expected);
}

// Item and ledger are the same for both calls, so a price kept from the first would still be 1000
// at the second.
TEST(ItemsPriceMultiplier, IsReadAnewAtEveryCall) {
  auto item = Item("hut", 1000);
  FakeLedger ledger;
  EXPECT_EQ(item->Price(ledger), 1000);
  ledger.remoteMultiplier = 3.0f;  // arrives late
  EXPECT_EQ(item->Price(ledger), 3000);
}

struct MultiplierCase {
  float remote;
  float used;
  bool warned;
};

class ItemsPriceMultiplierGuard : public testing::TestWithParam<MultiplierCase> {};

// Zero is accepted and makes items free; NaN, both infinities and negative values are replaced by
// 1 with a warning.
INSTANTIATE_TEST_SUITE_P(Remote, ItemsPriceMultiplierGuard,
                         testing::Values(MultiplierCase{2.5f, 2.5f, false}, MultiplierCase{0.0f, 0.0f, false},
                                         MultiplierCase{std::numeric_limits<float>::quiet_NaN(), 1.0f, true},
                                         MultiplierCase{std::numeric_limits<float>::infinity(), 1.0f, true},
                                         MultiplierCase{-std::numeric_limits<float>::infinity(), 1.0f, true},
                                         MultiplierCase{-0.5f, 1.0f, true}));

TEST_P(ItemsPriceMultiplierGuard, UsesTheRemoteValueOnlyWhenFiniteAndNotNegative) {
  const MultiplierCase c = GetParam();
  FakeLedger ledger;
  ledger.remoteMultiplier = c.remote;
  // Clears earlier messages, so that the count covers this one read.
  test_support::ClearLog();
  EXPECT_EQ(ledger.PriceMultiplier(), c.used);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning, "price multiplier"), c.warned ? 1 : 0);
}

TEST(ItemsPriceMultiplierGuard, WarnsOncePerUnusableValueInARow) {
  FakeLedger ledger;
  ledger.remoteMultiplier = std::numeric_limits<float>::quiet_NaN();
  test_support::ClearLog();
  for (int read = 0; read < 5; ++read) ledger.PriceMultiplier();
  ledger.remoteMultiplier = -1.0f;
  ledger.PriceMultiplier();
  ledger.remoteMultiplier = 1.0f;
  ledger.PriceMultiplier();
  ledger.remoteMultiplier = -1.0f;  // unusable again after a good value
  ledger.PriceMultiplier();
  // The five NaN reads warn once, the change to -1 warns again, and the good value in between
  // makes the second -1 warn a third time.
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning, "price multiplier"), 3);
}

}  // namespace
}  // namespace items_test
