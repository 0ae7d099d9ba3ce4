#pragma once
// BuyableItem: an item of the catalogue that can be bought with cash.

#include <memory>
#include <vector>

#include "game/meta/items/game_item.h"

class BuyableItem final : public GameItem {
 public:
  static void Describe(engine::TypeBuilder<BuyableItem>& t) {
    t.Base<GameItem>();
    t.Field<&BuyableItem::price>("price");
    t.Field<&BuyableItem::requiredItems>("requiredItems");
  }

  /// Base price in cash, before the remote price multiplier.
  int price = 0;
  /// Items that must all be owned before this one can be offered or bought.
  std::vector<std::shared_ptr<BuyableItem>> requiredItems;
};
