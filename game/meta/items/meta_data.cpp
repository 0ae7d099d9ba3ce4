/*
 * Finds catalogue items by a linear walk that skips empty entries.
 */
#include "game/meta/items/meta_data.h"

std::shared_ptr<BuyableItem> MetaData::GetBuyableItemByID(std::string_view id) const {
  for (const auto& item : buyableItems) {
    if (item && item->internalId == id) return item;
  }
  return nullptr;
}
