#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/scene/runtime.h"
#include "game/app/config/remote_config.h"
#include "game/framework/utils/seeded_random.h"
#include "game/track/stocks/stock_manager.h"
#include "game/track/stocks/stock_match.h"
#include "game/track/stocks/stock_types.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

std::shared_ptr<StockData> Stock(const std::string& company, float max = 10.0f) {
  auto stock = std::make_shared<StockData>();
  stock->company = company;
  stock->percentChange = {max - 20.0f, max};
  return stock;
}

std::shared_ptr<StockPairs> List(ChoiceType type, std::vector<StockPair> pairs) {
  auto list = std::make_shared<StockPairs>();
  list->type = type;
  list->pairs = std::move(pairs);
  return list;
}

class StockCatalogue : public ::testing::Test {
 protected:
  StockCatalogue() {
    remote->developmentRun = true;
    catalogue.remoteConfig = remote;
    catalogue.choicesInvest =
        List(ChoiceType::Choice, {{StockGroup::Base, fund, {lottery}}, {StockGroup::Base, save, {casino}}});
    catalogue.choicesMisc = List(ChoiceType::Choice, {{StockGroup::Base, cook, {takeout}}});
    // The fund and the lottery are also a plain pair: the investment choice list comes first.
    catalogue.stocks =
        List(ChoiceType::Stock, {{StockGroup::Base, solar, {media, rail}}, {StockGroup::Update_03, fund, {lottery}}});
  }

  engine::Runtime runtime;
  std::shared_ptr<RemoteConfig> remote = std::make_shared<RemoteConfig>();
  std::shared_ptr<StockData> fund = Stock("Fund", 20), lottery = Stock("Lottery", -40), save = Stock("Save", 8),
                             casino = Stock("Casino", -30), cook = Stock("Cook", 15), takeout = Stock("Takeout", -10),
                             solar = Stock("Solar", 45), media = Stock("Media", -15), rail = Stock("Rail", -10);
  StockManager catalogue;
};

TEST(StockChoiceLevels, AreFiveAndEveryThirdLevelAfter) {
  const struct {
    int level;
    bool choice;
  } cases[] = {{-3, false}, {0, false}, {1, false}, {2, false}, {4, false}, {5, true},   {6, false},
               {7, false},  {8, true},  {9, false}, {11, true}, {14, true}, {15, false}, {50, true}};
  for (const auto& c : cases) EXPECT_EQ(StockManager::IsChoiceLevel(c.level), c.choice) << c.level;
}

TEST(StockMatchKey, IsTheSameInEitherOrderAndOnlyForTheSameAssets) {
  const auto a = Stock("A"), b = Stock("B"), twinOfA = Stock("A");
  const StockMatchHash hash;
  EXPECT_EQ((StockMatch{a, b}), (StockMatch{b, a}));
  EXPECT_EQ(hash({a, b}), hash({b, a}));
  EXPECT_NE((StockMatch{a, b}), (StockMatch{twinOfA, b})) << "identity is the asset, not the name";
  EXPECT_NE((StockMatch{a, b}), (StockMatch{a, nullptr}));
}

TEST_F(StockCatalogue, ThePairMapGivesTheKindOfTheFirstListHoldingThePair) {
  const struct {
    const char* name;
    std::shared_ptr<StockData> first, second;
    ChoiceType type;
  } cases[] = {
      {"plain pair", solar, media, ChoiceType::Stock},
      {"second bad of a plain pair", solar, rail, ChoiceType::Stock},
      {"reversed order", rail, solar, ChoiceType::Stock},
      {"investment choice", save, casino, ChoiceType::Choice},
      {"lifestyle choice, reversed", takeout, cook, ChoiceType::Choice},
      {"in a choice list and a plain list", fund, lottery, ChoiceType::Choice},
      {"the same, reversed", lottery, fund, ChoiceType::Choice},
      {"no list holds it", cook, casino, ChoiceType::Stock},
      {"two bads of one pair", media, rail, ChoiceType::Stock},
      {"missing stock", cook, nullptr, ChoiceType::Stock},
  };
  for (const auto& c : cases) EXPECT_EQ(catalogue.GetChoiceType(c.first, c.second), c.type) << c.name;
}

TEST_F(StockCatalogue, ThePairMapIsBuiltOnceFromTheListsAsTheyWereThen) {
  ASSERT_EQ(catalogue.GetChoiceType(solar, media), ChoiceType::Stock);
  catalogue.choicesMisc->pairs.push_back({StockGroup::Base, solar, {media}});
  EXPECT_EQ(catalogue.GetChoiceType(solar, media), ChoiceType::Stock);
}

TEST_F(StockCatalogue, ListsComeInTheirFixedOrderAndPairsByKindConcatenate) {
  const auto lists = catalogue.AllLists();
  EXPECT_EQ(lists[0], catalogue.choicesInvest.get());
  EXPECT_EQ(lists[1], catalogue.choicesMisc.get());
  EXPECT_EQ(lists[2], catalogue.stocks.get());

  std::vector<std::string> goods;
  for (const StockPair& pair : catalogue.GetPairsByType(ChoiceType::Choice)) goods.push_back(pair.good->company);
  EXPECT_EQ(goods, (std::vector<std::string>{"Fund", "Save", "Cook"}));
  EXPECT_EQ(catalogue.GetPairsByType(ChoiceType::Stock).size(), 2u);

  catalogue.choicesMisc.reset();
  EXPECT_EQ(catalogue.AllLists()[1], nullptr);
  EXPECT_EQ(catalogue.GetPairsByType(ChoiceType::Choice).size(), 2u);
}

// I_CHOICE_SETTING: 0 off, 1 lifestyle, 2 investment, 3 both.
TEST_F(StockCatalogue, TheRandomChoicePairComesFromTheSwitchedOnLists) {
  const struct {
    int setting;
    std::set<std::string> goods;
  } cases[] = {
      {0, {"Fund", "Save"}},  // both off: still the investment choices
      {1, {"Cook"}},
      {2, {"Fund", "Save"}},
      {3, {"Cook", "Fund", "Save"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    remote->Override<"I_CHOICE_SETTING">(c.setting);
    std::set<std::string> drawn;
    PelkoBase::SeededRandom random(c.setting + 11);
    for (int i = 0; i < 60; ++i) {
      const StockPair pair = catalogue.GetRandomChoicePair(&random);
      ASSERT_TRUE(pair.good);
      drawn.insert(pair.good->company);
    }
    EXPECT_EQ(drawn, c.goods);
  }
}

TEST_F(StockCatalogue, TheRandomChoicePairTakesOneDrawOverTheCandidates) {
  remote->Override<"I_CHOICE_SETTING">(3);
  const std::vector<std::string> candidates{"Cook", "Fund", "Save"};  // lifestyle first, then investment
  for (int seed : {1, 2, 3, 4, 5}) {
    PelkoBase::SeededRandom random(seed), twin(seed);
    EXPECT_EQ(catalogue.GetRandomChoicePair(&random).good->company,
              candidates[static_cast<std::size_t>(twin.Next(0, 3))])
        << seed;
    EXPECT_EQ(random.Next(), twin.Next()) << "one draw only";
  }
}

TEST_F(StockCatalogue, WithoutAnyChoicePairTheDealIsEmpty) {
  catalogue.choicesInvest.reset();
  remote->Override<"I_CHOICE_SETTING">(2);
  PelkoBase::SeededRandom random(3);
  const StockPair pair = catalogue.GetRandomChoicePair(&random);
  EXPECT_FALSE(pair.good);
  EXPECT_TRUE(pair.bads.empty());
}

// A ':' in a company name would split the gate report's fields.
TEST(StockCatalogueLoad, ACompanyNameWithTheFieldSeparatorIsAContentErrorAndTheRestLoads) {
  engine::Registry().Add<StockData>();
  RegisterStockTypes();
  test_support::TempDir content;
  content.Write(
      "Resources/Stocks/Odd.json",
      R"({"asset": "StockData", "fields": {"company": "Ace: Holdings", "percentChange": {"min": 5, "max": 30}}})");
  content.Write(
      "Resources/Stocks/Plain.json",
      R"({"asset": "StockData", "fields": {"company": "Birch Mills", "percentChange": {"min": -20, "max": -5}}})");
  content.Write("Resources/Stocks/Pairs.json", R"({"asset": "StockPairs", "fields": {"type": "Stock", "pairs": [
      {"good": {"asset": "Stocks/Odd"}, "bads": [{"asset": "Stocks/Plain"}]},
      {"good": {"asset": "Stocks/Plain"}, "bads": [{"asset": "Stocks/Odd"}]}]}})");
  content.Write("Resources/Stocks/Catalogue.json",
                R"({"asset": "StockManager", "fields": {"stocks": {"asset": "Stocks/Pairs"}}})");
  engine::Runtime runtime;
  engine::Resources& resources = engine::Resources::Of(runtime);
  resources.SetContentRoot(content.Path());

  test_support::ExpectErrorLog("Stocks/Odd: field \"company\" of StockData: \"Ace: Holdings\"");
  const std::shared_ptr<StockManager> catalogue = resources.Load<StockManager>("Stocks/Catalogue");
  ASSERT_TRUE(catalogue && catalogue->stocks);
  ASSERT_EQ(catalogue->stocks->Count(), 2);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 1);
  const StockPair& first = catalogue->stocks->Pairs()[0];
  ASSERT_TRUE(first.good && first.bads.size() == 1u && first.bads[0]);
  EXPECT_EQ(first.good->company, "Ace Holdings");
  EXPECT_EQ(first.bads[0]->company, "Birch Mills");
  EXPECT_EQ(catalogue->stocks->Pairs()[1].bads[0], first.good) << "one asset, loaded once";
}

}  // namespace
