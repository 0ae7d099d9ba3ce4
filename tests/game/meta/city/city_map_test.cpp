/*
 * Checks the city map from binding to purchase: what Bind() takes from the ledger's record, what
 * Unlock() and Upgrade() do to cash, record and events, and what the next frame brings up to date.
 * Tests set the saved buildings first, then build and bind the city, and act through Data(i). A
 * purchase takes the cash and saves before its event is raised, while the total gain and the looks
 * of a building are read after a frame. The last test covers the record's JSON on its own.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "game/meta/city/city_map_record.h"
#include "tests/game/meta/city/city_map_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using city_test::CityFixture;
using PelkoBase::Meta::CityMapRecord;

class CityMapTest : public CityFixture {};

TEST_F(CityMapTest, BindGivesEveryBuildingItsPlaceAndItsSavedState) {
  // The id "gone" belongs to no building of this city; it must neither disturb the binding nor add
  // to the total gain.
  ledger.record.buildings = {{"bank", 2}, {"gone", 1}};
  Start({"cafe", "bank"});
  EXPECT_EQ(Data(0).ItemDataIndex(), 0);
  EXPECT_EQ(Data(1).ItemDataIndex(), 1);
  EXPECT_FALSE(Data(0).IsUnlocked());
  EXPECT_TRUE(Data(1).IsUnlocked());
  EXPECT_EQ(Data(1).UpgradeLevel(), 2);
  // 0.75 x 2000 + 0.75 x (2000 + 500 + 700)
  EXPECT_EQ(totalGain->Value(), 1500 + 2400);
}

// The fixture's buildings have a top level of 3, so a saved 9 reads as 3 and a saved -3 as 0.
TEST_F(CityMapTest, ASavedLevelAboveTheTopReadsAsTheTop) {
  ledger.record.buildings = {{"bank", 9}, {"cafe", -3}};
  Start({"cafe", "bank"});
  EXPECT_EQ(Data(0).UpgradeLevel(), 0);
  EXPECT_EQ(Data(1).UpgradeLevel(), 3);
  EXPECT_TRUE(Data(1).IsMaxLevel());
}

TEST_F(CityMapTest, AnUnlockPaysSavesAndThenTellsItsListeners) {
  Start({"cafe"});
  ledger.cash = 1500;
  int unlocked = 0;
  const auto connection = Data(0).OnItemUnlocked().Connect(engine::Listener<>([&] {
    // Checked inside the listener, since after Unlock() returns the order of saving and event can
    // no longer be told.
    ++unlocked;
    EXPECT_EQ(ledger.saves, 1) << "saved before the event";
  }));
  std::vector<int> gains;
  const auto gainChanged = totalGain->Connect(engine::Listener<int>([&](int gain) { gains.push_back(gain); }));
  ASSERT_TRUE(Data(0).IsEnoughCurrency());
  EXPECT_TRUE(Data(0).Unlock());
  EXPECT_EQ(ledger.cash, 500);
  // The saved cash is already reduced, so the payment came before the save: 1500 - 1000 = 500.
  EXPECT_EQ(ledger.savedCash, 500);
  EXPECT_EQ(ledger.saved.buildings, (std::map<std::string, int>{{"cafe", 0}}));
  EXPECT_EQ(unlocked, 1);
  runtime.Frame(1.0 / 60.0);
  // Comparing the whole list also proves that listeners heard a single change, with no
  // intermediate value.
  EXPECT_EQ(gains, std::vector<int>{750});
}

TEST_F(CityMapTest, WhatTheCashDoesNotCoverChangesNothing) {
  Start({"cafe"});
  // One short of the unlock price of 1000.
  ledger.cash = 999;
  EXPECT_FALSE(Data(0).IsEnoughCurrency());
  EXPECT_FALSE(Data(0).Unlock());
  EXPECT_FALSE(Data(0).Upgrade()) << "a locked building has no upgrade";
  EXPECT_EQ(ledger.cash, 999);
  EXPECT_EQ(ledger.saves, 0);
  EXPECT_FALSE(Data(0).IsUnlocked());
}

TEST_F(CityMapTest, UpgradesClimbToTheTopLevelAndStop) {
  ledger.record.buildings = {{"cafe", 0}};
  Start({"cafe"});
  ledger.cash = 100000;
  std::vector<int> levels;
  const auto connection =
      Data(0).OnUpgraded().Connect(engine::Listener<int>([&](int level) { levels.push_back(level); }));
  // Each price is the one before plus the next increment: 1000 + 500, then + 700, then + 900.
  const std::vector<int> prices = {1500, 2200, 3100};
  for (int price : prices) {
    EXPECT_EQ(Data(0).UpgradePrice(), price);
    const std::int64_t before = ledger.cash;
    ASSERT_TRUE(Data(0).Upgrade());
    EXPECT_EQ(before - ledger.cash, price);
  }
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(Data(0).IsMaxLevel());
  // The three upgrades took 6800 of 100000, so it is the top level that refuses here, not the
  // cash.
  EXPECT_FALSE(Data(0).IsEnoughCurrencyForUpgrade());
  EXPECT_FALSE(Data(0).Upgrade());
  EXPECT_EQ(ledger.saved.buildings.at("cafe"), 3);
}

TEST_F(CityMapTest, AnUnboundCityIsLockedAndFree) {
  Build({"cafe"});
  root->SetActive(true);
  ledger.cash = 1000000;
  EXPECT_FALSE(Data(0).IsEnoughCurrency());
  EXPECT_FALSE(Data(0).Unlock());
  // The price reads 0 without a ledger, so a zero price must not be taken to mean that the
  // building can be bought.
  EXPECT_EQ(Data(0).UnlockPrice(), 0);
  EXPECT_EQ(map->TotalGain(), 0);
}

TEST_F(CityMapTest, RepeatedOrMissingIdsAreContentErrorsAndThoseBuildingsCannotBeBought) {
  Build({"cafe", "cafe", ""});
  root->SetActive(true);
  // Announced just before Bind(), which is the call that checks the ids.
  test_support::ExpectErrorLog("has a repeated id");
  test_support::ExpectErrorLog("has no id");
  map->Bind(ledger);
  ledger.cash = 100000;
  // The first building with a repeated id keeps it and stays on sale. The cash would cover all
  // three, so the other refusals come from their ids.
  EXPECT_TRUE(Data(0).IsEnoughCurrency());
  EXPECT_FALSE(Data(1).IsEnoughCurrency());
  EXPECT_FALSE(Data(2).IsEnoughCurrency());
}

TEST_F(CityMapTest, AChangedEconomyShowsInTheTotalGainAtTheNextFrame) {
  auto second = std::make_shared<PelkoBase::Meta::CityMapItemPrice>();
  second->unlockPrices = {4000};
  second->upgradePriceIncrements = {100};
  ledger.record.buildings = {{"cafe", 0}};
  Build({"cafe"});
  // Prices() makes a new provider for each city, so adding a second table here does not reach
  // other tests.
  map->prices->prices.push_back(second);
  root->SetActive(true);
  map->Bind(ledger);
  EXPECT_EQ(totalGain->Value(), 750);
  ledger.economy = 2;
  runtime.Frame(1.0 / 60.0);
  // 0.75 x 4000, from the second table; no purchase took place, the frame alone picked up the new
  // economy.
  EXPECT_EQ(totalGain->Value(), 3000);
}

TEST_F(CityMapTest, ALockedBuildingShowsItsLotUntilTheFrameItIsBought) {
  Build({"cafe"});
  engine::SceneObject& house = map->items[0]->Owner();
  engine::SceneObject& built = runtime.CreateChild(house, "Built");
  engine::SceneObject& lot = runtime.CreateChild(house, "Lot");
  map->items[0]->builtLook = engine::Ref<engine::SceneObject>(&built);
  map->items[0]->lotLook = engine::Ref<engine::SceneObject>(&lot);
  root->SetActive(true);
  map->Bind(ledger);
  // The looks are brought up to date by a frame, so one runs after binding and another after the
  // purchase.
  runtime.Frame(1.0 / 60.0);
  EXPECT_FALSE(built.ActiveSelf());
  EXPECT_TRUE(lot.ActiveSelf());
  ledger.cash = 1000;
  ASSERT_TRUE(Data(0).Unlock());
  runtime.Frame(1.0 / 60.0);
  EXPECT_TRUE(built.ActiveSelf());
  EXPECT_FALSE(lot.ActiveSelf());
}

TEST(CityMapRecordJson, RoundTripsAndRefusesTheWrongShape) {
  // The second id stands for a building this city does not know; it has to come back unchanged.
  const CityMapRecord record{{{"bank", 2}, {"future.building", 7}}};
  nlohmann::json json = record;
  EXPECT_EQ(json.get<CityMapRecord>(), record);
  EXPECT_EQ(nlohmann::json::object().get<CityMapRecord>(), CityMapRecord{}) << "an older save";
  // A list in place of the record, a list in place of the buildings, and a level given as text.
  for (const char* wrong : {R"([])", R"({"buildings": []})", R"({"buildings": {"bank": "2"}})"}) {
    EXPECT_THROW(nlohmann::json::parse(wrong).get<CityMapRecord>(), nlohmann::json::exception) << wrong;
  }
}

}  // namespace
