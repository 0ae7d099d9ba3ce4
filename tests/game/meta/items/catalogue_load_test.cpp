/*
 * Writes small item and catalogue files into a temporary folder, loads them through the engine's
 * resources and checks the result and the log. Content errors are expected by their full message
 * before the load that raises them. In each of these cases the load still succeeds and returns a
 * repaired catalogue, so the tests check both the message and the repair.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/resources.h"
#include "engine/scene/runtime.h"
#include "game/meta/items/data_asset_registry.h"
#include "game/meta/items/item_types.h"
#include "game/meta/items/meta_data.h"
#include "game/meta/kit/kit_types.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

class ItemsCatalogueLoad : public testing::Test {
 protected:
  // The files name their asset types as text, such as "BuyableItem", so the types are registered
  // before anything is loaded.
  ItemsCatalogueLoad() {
    RegisterMetaKitTypes();
    RegisterItemTypes();
    resources.SetContentRoot(folder.Path());
  }

  // An empty id leaves the internalId field out of the file altogether, rather than writing it as
  // an empty text.
  void WriteItem(const std::string& name, const std::string& id) {
    const std::string idField = id.empty() ? "" : R"("internalId": ")" + id + R"(", )";
    folder.Write("Resources/Items/" + name + ".json", R"({"asset": "BuyableItem", "fields": {)" + idField +
                                                          R"("itemName": ")" + name + R"(", "price": 500}})");
  }
  // Takes the inside of the JSON array as raw text, so a test can mix references with entries such
  // as null.
  void WriteCatalogue(const std::string& items) {
    folder.Write("Resources/Meta/MetaData.json",
                 R"({"asset": "MetaData", "fields": {"giftMoneyAmount": 250, "buyableItems": [)" + items + "]}}");
  }
  static std::string Ref(const std::string& name) { return R"({"asset": "Items/)" + name + R"("})"; }
  // The full path of a resource's file, as the error messages print it.
  std::string File(const std::string& path) const { return resources.ResourceFile(path).string(); }

  std::shared_ptr<MetaData> Load() { return resources.Load<MetaData>("Meta/MetaData"); }

  // The order matters: resources is taken from runtime, so runtime has to be declared, and thus
  // built, before it.
  test_support::TempDir folder;
  engine::Runtime runtime;
  engine::Resources& resources = engine::Resources::Of(runtime);
};

TEST_F(ItemsCatalogueLoad, ACleanCatalogueLoadsSilentlyAndRegistersItsIds) {
  WriteItem("Hut", "item.hut");
  WriteItem("Boat", "item.boat");
  WriteCatalogue(Ref("Hut") + ", " + Ref("Boat"));
  const auto catalogue = Load();
  ASSERT_TRUE(catalogue);
  ASSERT_EQ(catalogue->buyableItems.size(), 2u);
  EXPECT_EQ(catalogue->GiftMoneyAmount(), 250);
  // The registry must hold the same object as the catalogue, not a second copy of the item.
  EXPECT_EQ(DataAssetRegistry::Of(runtime).Find("item.boat"), catalogue->buyableItems[1].get());
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning), 0);
}

TEST_F(ItemsCatalogueLoad, AnItemWithoutAnIdIsAContentErrorNamingBothFiles) {
  WriteItem("Hut", "");
  WriteCatalogue(Ref("Hut"));
  test_support::ExpectErrorLog(File("Meta/MetaData") + ": " + File("Items/Hut") +
                               " (buyableItems[0]) has no internalId");
  const auto catalogue = Load();
  ASSERT_TRUE(catalogue);
  EXPECT_FALSE(catalogue->buyableItems[0]->internalId.empty());  // repaired for this launch
}

TEST_F(ItemsCatalogueLoad, TwoItemsWithOneIdAreAContentErrorNamingTheirFiles) {
  WriteItem("Hut", "item.hut");
  WriteItem("Shed", "item.hut");
  WriteCatalogue(Ref("Hut") + ", " + Ref("Shed"));
  test_support::ExpectErrorLog(File("Items/Hut") + " and " + File("Items/Shed") +
                               " have the same internalId \"item.hut\"");
  const auto catalogue = Load();
  ASSERT_TRUE(catalogue);
  // The first item in the list keeps the shared id and the later one gets another, so a lookup of
  // "item.hut" still finds Hut.
  EXPECT_NE(catalogue->buyableItems[0]->internalId, catalogue->buyableItems[1]->internalId);
  EXPECT_EQ(catalogue->GetBuyableItemByID("item.hut"), catalogue->buyableItems[0]);
}

TEST_F(ItemsCatalogueLoad, AnEmptyEntryOrARequiredItemOutsideTheCatalogueIsAContentError) {
  WriteItem("Hut", "item.hut");
  folder.Write(
      "Resources/Items/Villa.json",
      R"({"asset": "BuyableItem", "fields": {"internalId": "item.villa", "requiredItems": [)" + Ref("Hut") + "]}}");
  // Hut exists as a file but is not listed here, which makes Villa's requirement an error. The
  // null entry is dropped, so Villa moves from index 1 to 0, while the message names the index in
  // the file.
  WriteCatalogue("null, " + Ref("Villa"));
  test_support::ExpectErrorLog("buyableItems[0] is empty");
  test_support::ExpectErrorLog("requiredItems[0] of " + File("Items/Villa") + " is not an item of the catalogue");
  const auto catalogue = Load();
  ASSERT_TRUE(catalogue);
  ASSERT_EQ(catalogue->buyableItems.size(), 1u);
  EXPECT_EQ(catalogue->buyableItems[0]->internalId, "item.villa");
}

}  // namespace
