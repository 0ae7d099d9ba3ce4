#pragma once
// MetaData: the item catalogue, every buyable item in authored order.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "game/meta/items/buyable_item.h"

class MetaData final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<MetaData>& t) {
    t.Field<&MetaData::buyableItems>("buyableItems");
    t.Field<&MetaData::giftMoneyAmount>("giftMoneyAmount");
    t.Field<&MetaData::giftMoneyIconScaleFactor>("giftMoneyIconScaleFactor");
  }

  /// The first item whose internalId equals id (exact comparison); none when no item has it.
  std::shared_ptr<BuyableItem> GetBuyableItemByID(std::string_view id) const;

  int GiftMoneyAmount() const { return giftMoneyAmount; }
  float GiftMoneyIconScaleFactor() const { return giftMoneyIconScaleFactor; }

  std::vector<std::shared_ptr<BuyableItem>> buyableItems;
  int giftMoneyAmount = 0;
  float giftMoneyIconScaleFactor = 2.0f;
};
