/*
 * Holds owned items as slots tied to catalogue items and converts them from and to the saved list.
 * Loading resolves each saved id through MetaData, and saving writes the ids back.
 */
#include "game/meta/items/player_inventory.h"

#include "game/meta/items/meta_data.h"

std::unique_ptr<PlayerInventory::Slot> PlayerInventory::Slot::FromItemSave(const MetaData& metaData,
                                                                           const ItemSave& save) {
  auto item = metaData.GetBuyableItemByID(save.itemId);
  if (!item) return nullptr;
  return std::make_unique<Slot>(std::move(item), save.quantity);
}

void PlayerInventory::LoadFromSave(const MetaData& metaData, const std::vector<ItemSave>& saved) {
  slots.clear();
  unknownItems.clear();
  for (const ItemSave& entry : saved) {
    if (auto slot = Slot::FromItemSave(metaData, entry)) {
      slots.push_back(std::move(*slot));
    } else {
      // A saved list A, X, B with X unknown loads as slots A and B, and is saved again as A, B, X.
      unknownItems.push_back(entry);
    }
  }
}

std::vector<ItemSave> PlayerInventory::ToItemSave() const {
  std::vector<ItemSave> saved;
  saved.reserve(slots.size() + unknownItems.size());
  for (const Slot& slot : slots) saved.push_back({slot.item->internalId, slot.quantity});
  saved.insert(saved.end(), unknownItems.begin(), unknownItems.end());
  return saved;
}

void PlayerInventory::AddItem(const std::shared_ptr<BuyableItem>& item, int quantity) {
  // The lookups read slot.item without a check, so no slot may hold a null item.
  if (!item) return;
  for (Slot& slot : slots) {
    if (slot.item->internalId == item->internalId) {
      slot.quantity += quantity;
      return;
    }
  }
  slots.emplace_back(item, quantity);
}

// The result points into slots, so a load or an appended item can invalidate it.
const PlayerInventory::Slot* PlayerInventory::Find(std::string_view itemId) const {
  for (const Slot& slot : slots) {
    if (slot.item->internalId == itemId) return &slot;
  }
  return nullptr;
}
