#pragma once
// PlayerInventory: the items the player owns, with quantities, in the order
// they were first added (or the order of the saved list).
//
// An item counts as owned when any slot holds an item with the same
// persistent id. Saved entries whose ids the catalogue does not know (an item
// removed in this build, or not yet added) are kept aside and written back by
// ToItemSave unchanged, so a catalogue change never deletes what a player owns.

#include <memory>
#include <string_view>
#include <vector>

#include "game/meta/items/buyable_item.h"
#include "game/meta/items/item_save.h"

class MetaData;

class PlayerInventory {
 public:
  class Slot {
   public:
    Slot(std::shared_ptr<BuyableItem> heldItem, int heldQuantity) : item(std::move(heldItem)), quantity(heldQuantity) {}

    /// A slot for the catalogue item with save.itemId; none when the catalogue has no such item.
    static std::unique_ptr<Slot> FromItemSave(const MetaData& metaData, const ItemSave& save);

    const std::shared_ptr<BuyableItem>& Item() const { return item; }
    int Quantity() const { return quantity; }

   private:
    friend class PlayerInventory;
    std::shared_ptr<BuyableItem> item;
    int quantity = 0;
  };

  const std::vector<Slot>& Slots() const { return slots; }
  /// Saved entries the catalogue did not know at the last load, in saved order.
  const std::vector<ItemSave>& UnknownItems() const { return unknownItems; }

  /// Replaces every slot (and the entries kept aside) by the saved list. Entries
  /// are not merged: two entries with one id give two slots, the first of which
  /// the lookups find.
  void LoadFromSave(const MetaData& metaData, const std::vector<ItemSave>& saved);
  /// One entry per slot in slot order, then the entries kept aside.
  std::vector<ItemSave> ToItemSave() const;

  /// Adds quantity to the first slot with the item's id, else appends a slot. A missing item does nothing.
  void AddItem(const std::shared_ptr<BuyableItem>& item, int quantity);

  bool HasItem(const BuyableItem& item) const { return HasItem(item.internalId); }
  bool HasItem(std::string_view itemId) const { return Find(itemId) != nullptr; }
  /// The first slot holding the item; none when it is not owned.
  const Slot* TryGetItem(const BuyableItem& item) const { return Find(item.internalId); }
  const Slot* TryGetItem(std::string_view itemId) const { return Find(itemId); }

 private:
  const Slot* Find(std::string_view itemId) const;

  std::vector<Slot> slots;
  std::vector<ItemSave> unknownItems;
};
