#pragma once
// An ItemLedger over plain fields: cash, an inventory, the remote multiplier,
// and a count of the saves asked for.

#include <cstdint>
#include <memory>
#include <string>

#include "game/meta/items/buyable_item.h"
#include "game/meta/items/item_ledger.h"
#include "game/meta/items/player_inventory.h"

namespace items_test {

class FakeLedger final : public ItemLedger {
 public:
  std::int64_t Cash() const override { return cash; }
  void DecreaseCash(int amount) override { cash -= amount; }
  const PlayerInventory& Inventory() const override { return inventory; }
  PlayerInventory& Inventory() override { return inventory; }
  bool SaveAndSync() override {
    ++saves;
    savedCash = cash;
    return true;
  }

  std::int64_t cash = 0;
  PlayerInventory inventory;
  float remoteMultiplier = 1.0f;
  int saves = 0;
  std::int64_t savedCash = -1;  // the cash at the last save

 private:
  float RemoteItemPriceMultiplier() const override { return remoteMultiplier; }
};

inline std::shared_ptr<BuyableItem> Item(std::string id, int price = 0) {
  auto item = std::make_shared<BuyableItem>();
  item->internalId = id;
  item->itemName = std::move(id);
  item->price = price;
  return item;
}

}  // namespace items_test
