/*
 * Checks how a price table turns a building's index and level into unlock prices, upgrade prices
 * and hourly gains, and how the provider picks a table by economy. The parameterized tests
 * describe a table as plain data, which MakeTable() turns into a price asset. Building then
 * attaches an item to that table and a fake ledger, giving the price code the saved level it
 * reads. The last group loads tables from JSON, where an empty list is logged as a content error
 * and prices still come out as defined numbers.
 */
#include "game/meta/city/city_map_item_price.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/scene/runtime.h"
#include "game/meta/city/city_map_item_data.h"
#include "game/meta/city/city_types.h"
#include "game/meta/city/scriptable_city_map_item_price.h"
#include "tests/game/meta/city/fake_city_ledger.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using PelkoBase::Meta::CityMapItemData;
using PelkoBase::Meta::CityMapItemPrice;
using PelkoBase::Meta::CustomUpgradePriceData;
using PelkoBase::Meta::ScriptableCityMapItemPrice;

// Plain values for one case, with defaults for the parts a case does not care about, so that the
// lists below can be written as nested braces.
struct Table {
  Table(std::vector<int> unlock, std::vector<int> increment, std::vector<CustomUpgradePriceData> customPrices = {},
        int zeroPriceGain = 500)
      : unlockPrices(std::move(unlock)),
        increments(std::move(increment)),
        custom(std::move(customPrices)),
        gainIfZeroPrice(zeroPriceGain) {}

  std::vector<int> unlockPrices;
  std::vector<int> increments;
  std::vector<CustomUpgradePriceData> custom;
  int gainIfZeroPrice;
};

// Copies the lists into a fresh asset on each call, so cases that share a Table cannot affect each
// other.
std::shared_ptr<CityMapItemPrice> MakeTable(const Table& table) {
  auto price = std::make_shared<CityMapItemPrice>();
  price->unlockPrices = table.unlockPrices;
  price->upgradePriceIncrements = table.increments;
  price->customUpgradePrices = table.custom;
  price->gainIfZeroPrice = table.gainIfZeroPrice;
  return price;
}

// A building at an index, locked or unlocked at a level, priced by one table.
class Building {
 public:
  // A record entry is what makes a building unlocked, even at level 0; without one it is locked
  // and the level is ignored. The top level of 100 keeps the levels used here from being capped.
  // The item is handed the addresses of the ledger and the provider in this same object, so a
  // Building must not be copied or moved.
  Building(const Table& table, int index, int level, bool unlocked = true) {
    provider.prices.push_back(MakeTable(table));
    if (unlocked) ledger.record.buildings["b"] = level;
    data.Describe("b", "Building", 100);
    data.Attach(index, &ledger, &provider);
  }
  const CityMapItemPrice& Price() const { return *provider.prices[0]; }

  city_test::FakeCityLedger ledger;
  ScriptableCityMapItemPrice provider;
  CityMapItemData data;
};

// For the building at index 1 the chain reads 2000 for the unlock (level -1), then 2500, 3200 and
// 4100 for levels 0, 1 and 2.
const Table CHAIN({1000, 2000, 3000}, {500, 700, 900});

// The level is the one being upgraded from, so 0 asks for the price of reaching level 1, and -1
// for the unlock.
struct UpgradeCase {
  const char* name;
  Table table;
  int index;
  int level;
  int expected;
};

class UpgradePrice : public testing::TestWithParam<UpgradeCase> {};

TEST_P(UpgradePrice, AccumulatesFromTheUnlockPrice) {
  const UpgradeCase& c = GetParam();
  // The saved level stays 0 throughout; the level that counts is the argument of
  // GetUpgradePrice().
  const Building building(c.table, c.index, 0);
  EXPECT_EQ(building.Price().GetUpgradePrice(building.data, c.level), c.expected);
}

// Custom prices are written as index, level, value. One at level 1 replaces the sum of 3200 with
// 10000, and level 2 builds on it: 10000 + 900. Past the end of the increments nothing more is
// added, so level 3 over {50, 60} stays at 100 + 50 + 60 = 210. In the last case 2000000000 +
// 2000000000 does not fit an int and is held at the int maximum.
INSTANTIATE_TEST_SUITE_P(
    CityPrices, UpgradePrice,
    testing::Values(UpgradeCase{"TheUnlockIsLevelMinusOne", CHAIN, 1, -1, 2000},
                    UpgradeCase{"TheFirstUpgradeAddsTheFirstIncrement", CHAIN, 1, 0, 2500},
                    UpgradeCase{"EachLevelAddsItsIncrementToTheOneBelow", CHAIN, 1, 2, 2000 + 500 + 700 + 900},
                    UpgradeCase{
                        "LevelsPastTheIncrementsCostAsTheLastListedLevel", {{100}, {50, 60}}, 0, 3, 100 + 50 + 60},
                    UpgradeCase{"ABuildingPastTheUnlockPricesTakesTheLastPrice", CHAIN, 7, -1, 3000},
                    UpgradeCase{"ACustomPriceReplacesTheSumAtItsLevel",
                                {CHAIN.unlockPrices, CHAIN.increments, {{1, 1, 10000}}},
                                1,
                                1,
                                10000},
                    UpgradeCase{"ACustomPriceFeedsTheLevelsAboveIt",
                                {CHAIN.unlockPrices, CHAIN.increments, {{1, 1, 10000}}},
                                1,
                                2,
                                10000 + 900},
                    UpgradeCase{"ACustomPriceOfAnotherBuildingIsIgnored",
                                {CHAIN.unlockPrices, CHAIN.increments, {{0, 1, 10000}}},
                                1,
                                1,
                                2000 + 500 + 700},
                    UpgradeCase{"ACustomUnlockPriceFeedsTheFirstUpgrade",
                                {CHAIN.unlockPrices, CHAIN.increments, {{1, -1, 10}}},
                                1,
                                0,
                                10 + 500},
                    UpgradeCase{"TheFirstOfTwoCustomPricesCounts",
                                {CHAIN.unlockPrices, CHAIN.increments, {{1, 0, 111}, {1, 0, 222}}},
                                1,
                                0,
                                111},
                    UpgradeCase{"SumsStopAtTheIntRange", {{2000000000}, {2000000000}}, 0, 0, 2147483647}),
    [](const testing::TestParamInfo<UpgradeCase>& param) { return std::string(param.param.name); });

TEST(CityPrices, TheUnlockPriceIgnoresCustomPrices) {
  const Building building({CHAIN.unlockPrices, CHAIN.increments, {{1, -1, 10}}}, 1, 0);
  EXPECT_EQ(building.Price().GetUnlockPrice(building.data), 2000);
  // A negative index takes the first price, as an index past the end takes the last.
  EXPECT_EQ(building.Price().GetUnlockPrice(-4), 1000);
}

TEST(CityPrices, WithoutTheUnlockPriceTheChainSkipsTheCustomLookupAtItsOwnLevelOnly) {
  // Two custom prices show which one is skipped. Asked for level 2, the price of 1 at that level
  // is ignored, but the step down to level 1 does use its 10000, so the result is 10000 + 900.
  const Building building({CHAIN.unlockPrices, CHAIN.increments, {{1, 1, 10000}, {1, 2, 1}}}, 1, 0);
  // At level -1 there is nothing below to add, and the unlock price is left out by definition,
  // hence 0 and not 2000.
  EXPECT_EQ(building.Price().GetUpgradePriceNoUnlockPrice(building.data, -1), 0);
  EXPECT_EQ(building.Price().GetUpgradePriceNoUnlockPrice(building.data, 2), 10000 + 900);
}

struct GainCase {
  const char* name;
  Table table;
  int level;
  bool unlocked;
  int expected;
};

class Gain : public testing::TestWithParam<GainCase> {};

TEST_P(Gain, IsThreeQuartersOfWhatWasPaid) {
  const GainCase& c = GetParam();
  const Building building(c.table, 0, c.level, c.unlocked);
  // The same gain is asked of the table and through the item, so the path over ledger and provider
  // must agree with the direct one.
  EXPECT_EQ(building.Price().GetGain(building.data), c.expected);
  EXPECT_EQ(building.data.Gain(), c.expected);
}

// The gain is 0.75 of the unlock plus 0.75 of the latest upgrade, each rounded on its own; earlier
// upgrades are not added. Halves go to the even number: 0.75 x 150 = 112.5 gives 112, while 0.75 x
// 170 = 127.5 gives 128. At level 2 the latest upgrade is the one from level 1. A custom price
// there is skipped, leaving 0.75 x 2200 = 1650, but one at level 0 feeds the chain: 0.75 x (9000 +
// 700) = 7275.
INSTANTIATE_TEST_SUITE_P(
    CityPrices, Gain,
    testing::Values(
        GainCase{"ALockedBuildingGainsNothing", {{1000}, {500}}, 0, false, 0},
        GainCase{"AFreeBuildingGainsTheZeroPriceGain", {{0}, {500}}, 0, true, 500},
        GainCase{"AFreeBuildingsZeroPriceGainIsAuthored", {{0}, {500}, {}, 80}, 0, true, 80},
        GainCase{"LevelZeroGainsThreeQuartersOfTheUnlock", {{1000}, {500}}, 0, true, 750},
        GainCase{"AHalfRoundsToEven", {{100}, {50}}, 1, true, 75 + 112},
        GainCase{"AHalfRoundsUpToEven", {{100}, {70}}, 1, true, 75 + 128},
        GainCase{"AnUpgradeAddsThreeQuartersOfTheLatestUpgrade", {{1000}, {500, 700}}, 2, true, 750 + 1650},
        GainCase{"ACustomPriceAtTheLatestLevelIsNotCounted", {{1000}, {500, 700}, {{0, 1, 9000}}}, 2, true, 750 + 1650},
        GainCase{
            "ACustomPriceBelowTheLatestLevelIsCounted", {{1000}, {500, 700}, {{0, 0, 9000}}}, 2, true, 750 + 7275}),
    [](const testing::TestParamInfo<GainCase>& param) { return std::string(param.param.name); });

TEST(CityPrices, TheActiveTableFollowsTheEconomyAtEveryCall) {
  ScriptableCityMapItemPrice provider;
  for (int price : {100, 200, 300}) provider.prices.push_back(MakeTable({{price}, {10}}));
  city_test::FakeCityLedger ledger;
  CityMapItemData data;
  data.Describe("b", "Building", 3);
  data.Attach(0, &ledger, &provider);
  // Economies count from one, so economy 2 uses the second table. Values below the range take the
  // first table and values above it the last.
  const struct {
    int economy;
    int price;
  } cases[] = {{1, 100}, {2, 200}, {3, 300}, {0, 100}, {-5, 100}, {4, 300}, {1000, 300}};
  for (const auto& c : cases) {
    // Changed after Attach() and between calls, so a table remembered from an earlier call would
    // give the wrong price.
    ledger.economy = c.economy;
    EXPECT_EQ(provider.GetUnlockPrice(data), c.price) << "economy " << c.economy;
    EXPECT_EQ(provider.GetUpgradePrice(data, 0), c.price + 10) << "economy " << c.economy;
  }
}

class CityPriceLoad : public testing::Test {
 protected:
  // The types are registered before anything is loaded, because each JSON file names its asset
  // type as text.
  CityPriceLoad() {
    RegisterCityTypes();
    resources.SetContentRoot(folder.Path());
  }

  test_support::TempDir folder;
  engine::Runtime runtime;
  // Initialized from the runtime, so it has to stay below it in the class.
  engine::Resources& resources = engine::Resources::Of(runtime);
};

TEST_F(CityPriceLoad, AnEmptyListIsAContentErrorAndPricesStayInRange) {
  folder.Write("Resources/City/Empty.json",
               R"({"asset": "CityMapItemPrice", "fields": {"unlockPrices": [], "upgradePriceIncrements": []}})");
  // Expected errors are announced before the load that logs them, one for each empty list.
  test_support::ExpectErrorLog("\"unlockPrices\" of City/Empty is empty");
  test_support::ExpectErrorLog("\"upgradePriceIncrements\" of City/Empty is empty");
  const auto table = resources.Load<CityMapItemPrice>("City/Empty");
  ASSERT_TRUE(table);

  ScriptableCityMapItemPrice provider;
  provider.prices.push_back(table);
  city_test::FakeCityLedger ledger;
  ledger.record.buildings["b"] = 2;
  CityMapItemData data;
  data.Describe("b", "Building", 3);
  // Index 4 and level 2 both point past the empty lists; the prices must come out as 0 instead of
  // reading out of range.
  data.Attach(4, &ledger, &provider);
  EXPECT_EQ(provider.GetUnlockPrice(data), 0);
  EXPECT_EQ(provider.GetUpgradePrice(data, 2), 0);
  // With an unlock price of 0 the building counts as free and gets the zero-price gain, which this
  // JSON does not set, so 500 is the default.
  EXPECT_EQ(provider.GetGain(data), 500);
}

TEST_F(CityPriceLoad, AProviderWithoutTablesIsAContentErrorAndPricesNothing) {
  folder.Write("Resources/City/Prices.json", R"({"asset": "ScriptableCityMapItemPrice", "fields": {"prices": []}})");
  test_support::ExpectErrorLog("City/Prices lists no price table");
  const auto provider = resources.Load<ScriptableCityMapItemPrice>("City/Prices");
  ASSERT_TRUE(provider);
  city_test::FakeCityLedger ledger;
  ledger.record.buildings["b"] = 0;
  CityMapItemData data;
  data.Describe("b", "Building", 3);
  // The item gets a plain pointer; the shared pointer above is declared first and so outlives it.
  data.Attach(0, &ledger, provider.get());
  EXPECT_EQ(data.UnlockPrice(), 0);
  // The building is unlocked, but without a table there is no zero-price gain to fall back on, so
  // this is 0 and not 500.
  EXPECT_EQ(data.Gain(), 0);
}

TEST_F(CityPriceLoad, AFullTableLoadsSilently) {
  folder.Write("Resources/City/Full.json", R"({"asset": "CityMapItemPrice", "fields": {"unlockPrices": [100],
      "upgradePriceIncrements": [50], "customUpgradePrices": [{"index": 0, "level": -1, "value": 7}]}})");
  const auto table = resources.Load<CityMapItemPrice>("City/Full");
  ASSERT_TRUE(table);
  ASSERT_EQ(table->customUpgradePrices.size(), 1u);
  // Level -1, the unlock, is a valid level for a custom price and must survive loading unchanged.
  EXPECT_EQ(table->customUpgradePrices[0].level, -1);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning), 0);
}

}  // namespace
