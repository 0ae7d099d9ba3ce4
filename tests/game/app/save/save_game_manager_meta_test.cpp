// The saved game as the item catalogue's ledger and the skin gallery's store:
// every purchase, unlock and gallery change is on disk at once.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/game/app/save/save_fixture.h"

namespace save_test {
namespace {

// Fills the catalogue before Start hands it to the manager. NewRuntime keeps the items and skins,
// so after a restart the same objects are asked again and what is owned must come from the save
// file.
class SaveGameManagerMeta : public SaveFixture {
 protected:
  SaveGameManagerMeta() {
    hut = Item("item.hut");
    hut->price = 500;
    boat = Item("item.boat");
    boat->price = 3000;
    catalogue->buyableItems = {hut, boat};
    skins->typeId = "MaleSkins";
    skins->items = {Skin("male.basic", true), Skin("male.suit")};
  }

  static std::shared_ptr<UnlockableAsset> Skin(std::string id, bool byDefault = false) {
    auto skin = std::make_shared<UnlockableAsset>();
    skin->unlockId = std::move(id);
    skin->unlockedByDefault = byDefault;
    return skin;
  }
  // The gallery's block sits at the top level of the file, beside "SaveData100" and not inside it.
  // A missing file or block throws and so fails the test.
  nlohmann::json StoredKit() const {
    std::ifstream in(SavePath());
    return nlohmann::json::parse(in).at(SaveGameManager::META_KIT_TAG);
  }

  std::shared_ptr<BuyableItem> hut, boat;
  std::shared_ptr<UnlockableType> skins = std::make_shared<UnlockableType>();
};

TEST_F(SaveGameManagerMeta, APurchaseIsOnDiskAtOnce) {
  WriteStoredRecord({{"cash", 800}});
  SaveGameManager& m = Start();
  // The manager is passed both to work out the price and as the ledger that pays: 800 - 500 leaves
  // 300. No save is requested before the file is read below.
  ASSERT_EQ(catalogue->BuyItem(hut, hut->Price(m), m), PurchaseResult::Bought);

  const nlohmann::json stored = StoredRecord();
  EXPECT_EQ(stored.at("cash"), 300);
  EXPECT_EQ(stored.at("items"), nlohmann::json::parse(R"([{"itemId": "item.hut", "quantity": 1}])"));
  EXPECT_EQ(cash->Value(), 300);
}

TEST_F(SaveGameManagerMeta, AFreeUnlockIsOnDiskAtOnceAndOwnedAfterARestart) {
  {
    SaveGameManager& m = Start();
    // The boat costs 3000 and the new record has no cash, so the unlock must not look at the
    // price. Cash is still 0 after the restart.
    ASSERT_TRUE(catalogue->UnlockItem(boat, m));
    EXPECT_EQ(StoredRecord().at("items").size(), 1u);
  }
  NewRuntime();
  SaveGameManager& loaded = Start();
  EXPECT_TRUE(boat->IsBought(loaded));
  EXPECT_FALSE(hut->IsBought(loaded));
  EXPECT_EQ(loaded.Cash(), 0);
}

TEST_F(SaveGameManagerMeta, GalleryUnlocksAndTheSelectedSkinAreOnDiskAtOnceAndComeBack) {
  {
    SaveGameManager& m = Start();
    ASSERT_TRUE(m.Gallery().Unlock(*skins->items[1]));
    // Only the earned unlock is listed; "male.basic" is unlocked by default and takes no entry.
    EXPECT_EQ(StoredKit().at("unlocked"), nlohmann::json::parse(R"(["male.suit"])"));
    ASSERT_TRUE(m.Gallery().Select(*skins, 1));
    // The selection is stored as the skin's id under its type id, and the index 1 is worked out
    // again after loading.
    EXPECT_EQ(StoredKit().at("selected"), nlohmann::json::parse(R"({"MaleSkins": "male.suit"})"));
  }
  NewRuntime();
  SaveGameManager& loaded = Start();
  EXPECT_EQ(loaded.Gallery().SelectionIndex(*skins), 1);
  EXPECT_EQ(loaded.Gallery().Selected(*skins), skins->items[1]);
}

TEST_F(SaveGameManagerMeta, ASaveFromBeforeTheUnlockRecordLoadsAndKeepsWhatItHeld) {
  // Written without the gallery's block. The record must still load, with an empty unlock record
  // and the first skin selected.
  WriteStoredRecord({{"level", 7}, {"cash", 1200}, {"items", {{{"itemId", "item.hut"}, {"quantity", 1}}}}});
  SaveGameManager& m = Start();
  EXPECT_EQ(m.Level(), 7);
  EXPECT_TRUE(hut->IsBought(m));
  EXPECT_EQ(m.Gallery().Record(), UnlockRecord{});
  EXPECT_EQ(m.Gallery().SelectionIndex(*skins), 0);

  ASSERT_TRUE(m.SaveAndSync());
  EXPECT_EQ(StoredRecord().at("level"), 7);
  // The next save adds the block, even though nothing has been unlocked.
  EXPECT_EQ(StoredKit(), nlohmann::json(UnlockRecord{}));
}

TEST_F(SaveGameManagerMeta, ClearSaveEmptiesTheUnlockRecord) {
  SaveGameManager& m = Start();
  m.Gallery().Unlock(*skins->items[1]);
  // Both the unlock in memory and the block on disk have to go, or the skin would come back at the
  // next launch.
  ASSERT_TRUE(m.ClearSave());
  EXPECT_FALSE(m.Gallery().IsUnlocked(*skins->items[1]));
  EXPECT_EQ(StoredKit(), nlohmann::json(UnlockRecord{}));
}

}  // namespace
}  // namespace save_test
