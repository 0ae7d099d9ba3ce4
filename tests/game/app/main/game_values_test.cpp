/*
 * Checks that value assets load from JSON documents with the right enum numbers, shared references
 * and copies. Load writes a document into a temporary content folder and reads it back through the
 * resource system, after the constructor has registered the types that the documents name.
 */
#include "game/app/main/game_values.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/resources.h"
#include "game/app/main/main_types.h"
#include "game/framework/core/framework_types.h"
#include "tests/support/temp_dir.h"

namespace {

class GameValuesTest : public ::testing::Test {
 protected:
  GameValuesTest() {
    PelkoBase::RegisterFrameworkTypes();
    RegisterMainTypes();
    std::filesystem::create_directories(content_ / "Resources" / "Values");
    engine::Resources::Of(runtime_).SetContentRoot(content_.Path());
  }

  // The stream is a temporary and closes at the end of its statement, so the document is complete
  // before it is read. The resource path leaves out the extension and the Resources folder.
  template <class T>
  std::shared_ptr<T> Load(const std::string& name, const std::string& document) {
    std::ofstream(content_ / "Resources" / "Values" / (name + ".json")) << document;
    return engine::Resources::Of(runtime_).Load<T>("Values/" + name);
  }

  test_support::TempDir content_;
  engine::Runtime runtime_;
};

TEST_F(GameValuesTest, EnumValuesLoadByNameWithTheirNumbers) {
  struct Case {
    const char* name;
    int number;
  };
  // The numbers are written out because they have gaps, such as 1 to 10 and 22 to 30; reordering
  // the enum or adding to it must not shift them.
  for (const Case& c : {Case{"Start", 0}, Case{"Ingame", 1}, Case{"GameDone", 10}, Case{"GameOver", 20},
                        Case{"Dead", 21}, Case{"Revived", 22}, Case{"CityBuilder", 30}}) {
    const auto value =
        Load<GameStateValue>(std::string("State") + c.name,
                             std::string(R"({"asset": "GameStateValue", "fields": {"value": ")") + c.name + "\"}}");
    ASSERT_TRUE(value) << c.name;
    EXPECT_EQ(static_cast<int>(value->Value()), c.number) << c.name;
  }
  const auto bonus =
      Load<BonusGoalProgressValue>("Bonus", R"({"asset": "BonusGoalProgressValue", "fields": {"value": "TapTime"}})");
  ASSERT_TRUE(bonus);
  EXPECT_EQ(bonus->Value(), BonusGoalProgress::TapTime);
  const auto level = Load<LevelTypeValue>("Level", R"({"asset": "LevelTypeValue", "fields": {"value": "Bonus"}})");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->Value(), LevelType::Bonus);
}

TEST_F(GameValuesTest, StockValuesShareTheCompanyAssetAndPublishCopies) {
  // The result is not needed, but the call writes the file that the stock document refers to, so
  // it must come first.
  Load<StockData>("Acme", R"({"asset": "StockData", "fields": {"company": "Acme", "logo": "Logos/Acme",
                              "percentChange": {"min": -30, "max": 45}}})");
  const auto stock =
      Load<StockValue>("Stock", R"({"asset": "StockValue", "fields": {"value": {"asset": "Values/Acme"}}})");
  ASSERT_TRUE(stock);
  ASSERT_TRUE(stock->Value());
  EXPECT_EQ(stock->Value()->company, "Acme");
  EXPECT_EQ(stock->Value()->percentChange, PelkoBase::MinMax(-30.0f, 45.0f));
  // Compares pointers: the reference inside the stock and a direct load must give the same object,
  // not two equal ones.
  EXPECT_EQ(stock->Value(), engine::Resources::Of(runtime_).Load<StockData>("Values/Acme"));

  StockResultValue results;
  StockResult heard;
  results.AddListener([&](StockResult r) { heard = r; });
  StockResult published{stock->Value(), 20.0f};
  results.SetAndInvoke(published);
  // Changing the local result after publishing must reach neither the listener nor the stored
  // value, so both still read 20. The copies do share the stock asset.
  published.result = -5.0f;
  EXPECT_EQ(heard.result, 20.0f);
  EXPECT_EQ(heard.stock, stock->Value());
  EXPECT_EQ(results.Value().result, 20.0f);
}

}  // namespace
