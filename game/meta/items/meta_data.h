#pragma once
// MetaData: the item catalogue, every buyable item in authored order, and the
// rules that turn cash into owned items. What the rules read and change
// outside the catalogue (cash, inventory, the save, the price multiplier)
// comes with each call as an ItemLedger (the saved game).
//
// When the catalogue loads, an empty entry, an item without an id and two
// items with one id are content errors naming the files; the ids are then
// registered in the runtime's DataAssetRegistry, which repairs them so the game
// carries on (data_asset_registry.h). Empty entries are left out.
//
// Every purchase and free unlock writes the saved game at once, then raises
// ItemUnlocked. An item already owned is neither bought nor unlocked again.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "game/meta/items/buyable_item.h"
#include "game/meta/items/item_ledger.h"

class DataAssetRegistry;

enum class PurchaseResult {
  Bought,
  AlreadyOwned,
  RequirementsMissing,  // a required item is not owned
  CannotAfford,
  PriceChanged,  // the price is no longer the one shown: show the new one
  NotInCatalogue,
};

class MetaData final : public engine::Asset {
 public:
  using Items = std::vector<std::shared_ptr<BuyableItem>>;
  using ItemFilter = std::function<bool(const BuyableItem&)>;
  using ItemEvent = engine::Event<const std::shared_ptr<BuyableItem>&>;

  static void Describe(engine::TypeBuilder<MetaData>& t) {
    t.Field<&MetaData::buyableItems>("buyableItems");
    t.Field<&MetaData::giftMoneyAmount>("giftMoneyAmount");
    t.Field<&MetaData::giftMoneyIcon>("giftMoneyIcon");
    t.Field<&MetaData::giftMoneyIconScaleFactor>("giftMoneyIconScaleFactor");
  }

  /// Checks the items and registers their ids (above).
  void OnLoaded() override;
  /// The load check on its own, against a given registry; returns the number of content errors.
  int CheckAndRegisterItems(DataAssetRegistry& registry, std::int64_t nowTicks);

  int GiftMoneyAmount() const { return giftMoneyAmount; }
  engine::SceneObject* GiftMoneyIcon() const { return giftMoneyIcon.Get(); }
  float GiftMoneyIconScaleFactor() const { return giftMoneyIconScaleFactor; }

  /// Raised with the item after every purchase and free unlock, once the save is written.
  ItemEvent& ItemUnlocked() { return itemUnlocked; }

  /// The first item whose internalId equals id (exact comparison); none when no item has it.
  std::shared_ptr<BuyableItem> GetBuyableItemByID(std::string_view id) const;

  /// The items not owned, in catalogue order.
  Items GetLockedItems(const ItemLedger& ledger) const;
  /// The items not owned whose required items are all owned, in catalogue order.
  Items GetPurchasableItems(const ItemLedger& ledger) const;
  /// Any item not owned, whatever its requirements.
  bool HasLockedItems(const ItemLedger& ledger) const;
  /// The cheapest purchasable item (passing filter, when given) that the cash covers; none when none.
  std::shared_ptr<BuyableItem> GetCheapestLockedBuyableItem(const ItemLedger& ledger,
                                                            const ItemFilter& filter = {}) const;
  /// The cheapest purchasable item (passing filter, when given) the cash does not cover yet; none when none.
  std::shared_ptr<BuyableItem> GetCheapestLockedNotBuyableItem(const ItemLedger& ledger,
                                                               const ItemFilter& filter = {}) const;
  /// Sorts by price, ascending; items of equal price keep their order. Each price is read once.
  static void SortItemsByPrice(Items& items, const ItemLedger& ledger);

  /// The saved cash covers the item's price.
  bool CanBuyItem(const BuyableItem& item, const ItemLedger& ledger) const;
  /// Buys the item at shownPrice, the price the player was shown: when it is the price now, the
  /// item is not owned, its required items are and the cash covers it, the item is added, the
  /// cash lowered by that price, the save written and ItemUnlocked raised. Otherwise nothing
  /// changes (CannotAfford also logs "Cannot buy item <name>").
  PurchaseResult BuyItem(const std::shared_ptr<BuyableItem>& item, int shownPrice, ItemLedger& ledger);
  /// Adds the item without payment (gifts, rewarded videos, chest prizes), writes the save and
  /// raises ItemUnlocked. False, changing nothing, when it is owned already or not in the catalogue.
  bool UnlockItem(const std::shared_ptr<BuyableItem>& item, ItemLedger& ledger);

  Items buyableItems;
  int giftMoneyAmount = 0;
  engine::Ref<engine::SceneObject> giftMoneyIcon;
  float giftMoneyIconScaleFactor = 2.0f;

 private:
  bool InCatalogue(const std::shared_ptr<BuyableItem>& item) const;
  void Grant(const std::shared_ptr<BuyableItem>& item, ItemLedger& ledger);
  std::shared_ptr<BuyableItem> CheapestPurchasable(const ItemLedger& ledger, const ItemFilter& filter,
                                                   bool affordable) const;

  ItemEvent itemUnlocked;
};
