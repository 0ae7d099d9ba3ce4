/*
 * Exercises the inventory from both ends: items added during play and lists loaded from a save.
 * Loading resolves each saved id against the catalogue into slots and keeps ids the catalogue
 * lacks to one side. Saving joins the two again, so a round trip loses nothing.
 */
#include "game/meta/items/player_inventory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/meta/items/meta_data.h"

namespace {

std::shared_ptr<BuyableItem> Item(std::string id) {
  auto item = std::make_shared<BuyableItem>();
  item->internalId = std::move(id);
  return item;
}

class SaveItemsInventory : public testing::Test {
 protected:
  SaveItemsInventory() { catalogue.buyableItems = {Item("car"), Item("boat"), Item("tower")}; }

  MetaData catalogue;
  PlayerInventory inventory;
};

TEST_F(SaveItemsInventory, AddItemRaisesTheQuantityOfTheSameIdAndKeepsFirstAddedOrder) {
  inventory.AddItem(catalogue.buyableItems[1], 1);
  inventory.AddItem(catalogue.buyableItems[0], 1);
  // Matching goes by id, not by pointer: this separate object still lands in the boat slot, 1 + 2
  // = 3. The null item after it must add no slot.
  inventory.AddItem(Item("boat"), 2);  // another asset with the same persistent id
  inventory.AddItem(nullptr, 5);

  ASSERT_EQ(inventory.Slots().size(), 2u);
  EXPECT_EQ(inventory.Slots()[0].Item()->internalId, "boat");
  EXPECT_EQ(inventory.Slots()[0].Quantity(), 3);
  EXPECT_EQ(inventory.Slots()[1].Item()->internalId, "car");
  EXPECT_TRUE(inventory.HasItem(*catalogue.buyableItems[0]));
  EXPECT_FALSE(inventory.HasItem("tower"));
  EXPECT_EQ(inventory.TryGetItem("tower"), nullptr);
  ASSERT_NE(inventory.TryGetItem(*catalogue.buyableItems[1]), nullptr);
  EXPECT_EQ(inventory.TryGetItem(*catalogue.buyableItems[1])->Quantity(), 3);
}

TEST_F(SaveItemsInventory, SavedListRoundTripsInOrderWithoutMergingDuplicates) {
  // Unlike AddItem, loading keeps both "tower" entries as separate slots, because merging them
  // would change the saved list.
  const std::vector<ItemSave> saved{{"tower", 1}, {"car", 2}, {"tower", 4}};
  inventory.LoadFromSave(catalogue, saved);

  ASSERT_EQ(inventory.Slots().size(), 3u);
  EXPECT_EQ(inventory.TryGetItem("tower")->Quantity(), 1);  // the first of the two
  EXPECT_EQ(inventory.ToItemSave(), saved);
}

TEST_F(SaveItemsInventory, UnknownSavedIdsAreKeptAndWrittenBack) {
  inventory.LoadFromSave(catalogue, {{"car", 1}, {"retired-hat", 3}, {"boat", 1}});

  EXPECT_FALSE(inventory.HasItem("retired-hat"));
  ASSERT_EQ(inventory.Slots().size(), 2u);
  inventory.AddItem(catalogue.buyableItems[2], 1);
  // Slots come first, in order and including the tower added after loading; the entry kept aside
  // follows at the end, so "retired-hat" moves from second to last.
  EXPECT_EQ(inventory.ToItemSave(), (std::vector<ItemSave>{{"car", 1}, {"boat", 1}, {"tower", 1}, {"retired-hat", 3}}));
}

TEST_F(SaveItemsInventory, LoadingReplacesSlotsAndEntriesKeptAside) {
  inventory.LoadFromSave(catalogue, {{"car", 1}, {"retired-hat", 3}});
  // The empty second load must also drop "retired-hat", or entries of one save would leak into
  // another.
  inventory.LoadFromSave(catalogue, {});

  EXPECT_TRUE(inventory.Slots().empty());
  EXPECT_TRUE(inventory.ToItemSave().empty());
}

TEST_F(SaveItemsInventory, SlotFromItemSaveIsNoneForAnUnknownId) {
  EXPECT_EQ(PlayerInventory::Slot::FromItemSave(catalogue, {"nope", 1}), nullptr);
  const auto slot = PlayerInventory::Slot::FromItemSave(catalogue, {"boat", 7});
  ASSERT_NE(slot, nullptr);
  // Compares pointers: the slot shares the catalogue's own item instead of holding a copy.
  EXPECT_EQ(slot->Item(), catalogue.buyableItems[1]);
  EXPECT_EQ(slot->Quantity(), 7);
}

}  // namespace
