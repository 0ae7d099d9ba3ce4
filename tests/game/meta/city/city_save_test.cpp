/*
 * Checks that the city's record travels with the saved game: written under its own key, read back
 * by a new runtime, absent from older files and emptied with the rest. Most tests play a session
 * in an inner scope, let it end, and then start a second runtime on the same folder, so that
 * whatever the second one knows came from the file. Some edit the JSON in between to stand for an
 * older or damaged save. StartCity() adds a real map on top, to follow purchases all the way to
 * disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/runtime.h"
#include "game/meta/city/city_map.h"
#include "game/meta/city/city_map_record.h"
#include "tests/game/app/save/started_save.h"
#include "tests/game/meta/city/city_map_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using Buildings = std::map<std::string, int>;

// Malformed JSON makes the parse throw, which fails the test that called it.
nlohmann::json ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

class CitySave : public testing::Test {
 protected:
  std::filesystem::path File() const { return folder.Path() / SaveGameManager::FILE_NAME; }
  // Shared by both sessions of a test, and so the one thing carried from the first to the second.
  test_support::TempDir folder;
};

TEST_F(CitySave, TheCityIsWrittenUnderItsOwnKeyAndReadBack) {
  {
    engine::Runtime runtime;
    SaveGameManager& save = save_test::StartSave(runtime, folder.Path(), SaveRules{});
    // No map is bound here, so an id that no building has is stored and read back like any other.
    save.CityRecord().buildings = {{"city.bank", 2}, {"city.unknown", 5}};
    ASSERT_TRUE(save.SaveAndSync());
  }
  const nlohmann::json file = ReadFile(File());
  ASSERT_TRUE(file.contains(SaveGameManager::CITY_MAP_TAG));
  EXPECT_EQ(file[SaveGameManager::CITY_MAP_TAG]["buildings"]["city.bank"], 2);
  // The city sits beside the main save data in the same file and does not replace it.
  EXPECT_TRUE(file.contains("SaveData100"));

  engine::Runtime restarted;
  SaveGameManager& save = save_test::StartSave(restarted, folder.Path(), SaveRules{});
  EXPECT_EQ(save.CityRecord().buildings, (Buildings{{"city.bank", 2}, {"city.unknown", 5}}));
}

TEST_F(CitySave, AnOlderSaveWithoutTheCityLoadsWithAnEmptyCity) {
  {
    engine::Runtime runtime;
    SaveGameManager& save = save_test::StartSave(runtime, folder.Path(), SaveRules{});
    save.SetCash(4321);
    ASSERT_TRUE(save.SaveAndSync());
  }
  nlohmann::json file = ReadFile(File());
  // Removing the key gives the shape of a file written before the city existed.
  file.erase(SaveGameManager::CITY_MAP_TAG);
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // second session reads it.
  std::ofstream(File()) << file.dump();

  engine::Runtime restarted;
  SaveGameManager& save = save_test::StartSave(restarted, folder.Path(), SaveRules{});
  EXPECT_TRUE(save.CityRecord().buildings.empty());
  // The rest of the save must still load: a missing city is not treated as damage.
  EXPECT_EQ(save.Cash(), 4321);
}

TEST_F(CitySave, ACityOfTheWrongShapeMakesTheFileCorrupt) {
  {
    engine::Runtime runtime;
    SaveGameManager& save = save_test::StartSave(runtime, folder.Path(), SaveRules{});
    save.SetCash(777);
    ASSERT_TRUE(save.SaveAndSync());
  }
  nlohmann::json file = ReadFile(File());
  // The nested braces build an object whose level for "city.bank" is text where a number is
  // expected; the rest of the file stays valid.
  file[SaveGameManager::CITY_MAP_TAG] = {{"buildings", {{"city.bank", "two"}}}};
  std::ofstream(File()) << file.dump();

  test_support::ExpectErrorLog("\"CityMap\" cannot be read");
  engine::Runtime restarted;
  SaveGameManager& save = save_test::StartSave(restarted, folder.Path(), SaveRules{});
  EXPECT_TRUE(save.CityRecord().buildings.empty());
  EXPECT_NE(save.Cash(), 777) << "the damaged file is set aside, not half read";
}

// A city of one building bound to the saved game.
PelkoBase::Meta::CityMap& StartCity(engine::Runtime& runtime, SaveGameManager& save) {
  engine::SceneObject& root = runtime.CreateObject("City");
  // Kept inactive until the map and its item are filled in, so that neither becomes active half
  // set up.
  root.SetActive(false);
  auto& map = root.AddComponent<PelkoBase::Meta::CityMap>();
  map.prices = city_test::Prices();
  map.totalGain = std::make_shared<PelkoBase::IntValue>();
  auto& item = runtime.CreateChild(root, "Bank").AddComponent<PelkoBase::Meta::CityMapItem>();
  item.buildingId = "city.bank";
  map.items.emplace_back(&item);
  root.SetActive(true);
  map.Bind(save);
  return map;
}

TEST_F(CitySave, PurchasesSurviveARestart) {
  {
    engine::Runtime runtime;
    SaveGameManager& save = save_test::StartSave(runtime, folder.Path(), SaveRules{});
    save.SetCash(5000);
    // The reference stays valid after the call because the runtime owns the map and its items, not
    // StartCity().
    PelkoBase::Meta::CityMapItemData& bank = StartCity(runtime, save).items[0]->Data();
    ASSERT_TRUE(bank.Unlock());
    ASSERT_TRUE(bank.Upgrade());
    EXPECT_EQ(save.Cash(), 5000 - 1000 - 1500);
    // The purchases wrote the file themselves.
    EXPECT_EQ(ReadFile(File())[SaveGameManager::CITY_MAP_TAG]["buildings"]["city.bank"], 1);
  }
  engine::Runtime restarted;
  SaveGameManager& save = save_test::StartSave(restarted, folder.Path(), SaveRules{});
  PelkoBase::Meta::CityMap& map = StartCity(restarted, save);
  EXPECT_TRUE(map.items[0]->Data().IsUnlocked());
  EXPECT_EQ(map.items[0]->Data().UpgradeLevel(), 1);
  // 0.75 x 1000 for the unlock plus 0.75 x 1500 for the first upgrade, worked out again from the
  // loaded level.
  EXPECT_EQ(map.totalGain->Value(), 750 + 1125);
  EXPECT_EQ(save.Cash(), 2500);
}

TEST_F(CitySave, ClearingTheSaveEmptiesTheCity) {
  engine::Runtime runtime;
  SaveGameManager& save = save_test::StartSave(runtime, folder.Path(), SaveRules{});
  save.CityRecord().buildings = {{"city.bank", 1}};
  // The record is read from the same manager without a restart, so clearing has to empty the copy
  // in memory.
  ASSERT_TRUE(save.ClearSave());
  EXPECT_TRUE(save.CityRecord().buildings.empty());
}

}  // namespace
