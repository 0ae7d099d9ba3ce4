/*
 * Validates the catalogue at load, then answers which items are locked, purchasable or cheapest,
 * and carries out purchases and free unlocks. Queries read ownership and prices from the ledger
 * passed in, so no player state is kept here. Buying and unlocking differ in their checks and
 * payment but both end in Grant, which adds the item, saves and notifies.
 */
#include "game/meta/items/meta_data.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "game/meta/items/data_asset_registry.h"
#include "game/meta/items/player_inventory.h"
#include "game/meta/kit/asset_file.h"

void MetaData::OnLoaded() {
  engine::Runtime* runtime = engine::Runtime::Current();
  // Without a current runtime the ids are checked against a registry that lives only for this
  // call, and generated ids are stamped 0.
  DataAssetRegistry fallback;
  DataAssetRegistry& registry = runtime ? DataAssetRegistry::Of(*runtime) : fallback;
  CheckAndRegisterItems(registry, runtime ? LocalTicks(runtime->GetDeviceClock().Now()) : 0);
}

int MetaData::CheckAndRegisterItems(DataAssetRegistry& registry, std::int64_t nowTicks) {
  const std::string file = AssetFile(*this);
  int errors = 0;
  Items kept;
  std::unordered_map<std::string, const BuyableItem*> owners;
  for (std::size_t i = 0; i < buyableItems.size(); ++i) {
    const std::shared_ptr<BuyableItem>& item = buyableItems[i];
    if (!item) {
      engine::Log::Error("{}: buyableItems[{}] is empty", file, i);
      ++errors;
      continue;
    }
    // The id checks run before registration, which would fill in a missing id or replace a
    // duplicate and so hide the content error.
    if (item->internalId.empty()) {
      engine::Log::Error("{}: {} (buyableItems[{}]) has no internalId; saved games cannot keep it", file,
                         AssetFile(*item), i);
      ++errors;
    } else if (const auto [owner, added] = owners.emplace(item->internalId, item.get()); !added) {
      engine::Log::Error("{}: {} and {} have the same internalId \"{}\"; one of them gets a new id at every launch",
                         file, AssetFile(*owner->second), AssetFile(*item), item->internalId);
      ++errors;
    }
    registry.ProcessRegistration(*item, nowTicks);
    kept.push_back(item);
  }
  buyableItems = std::move(kept);
  // Runs on the list with empty entries already dropped, which is why the items are dereferenced
  // without a test. An empty requirement also fails the catalogue check and is counted.
  for (const auto& item : buyableItems) {
    for (std::size_t k = 0; k < item->requiredItems.size(); ++k) {
      if (InCatalogue(item->requiredItems[k])) continue;
      engine::Log::Error("{}: requiredItems[{}] of {} is not an item of the catalogue, so it can never be bought", file,
                         k, AssetFile(*item));
      ++errors;
    }
  }
  return errors;
}

std::shared_ptr<BuyableItem> MetaData::GetBuyableItemByID(std::string_view id) const {
  for (const auto& item : buyableItems) {
    if (item && item->internalId == id) return item;
  }
  return nullptr;
}

bool MetaData::InCatalogue(const std::shared_ptr<BuyableItem>& item) const {
  // Compares pointers, not ids: another object with the same internalId is not in the catalogue.
  return item && std::find(buyableItems.begin(), buyableItems.end(), item) != buyableItems.end();
}

MetaData::Items MetaData::GetLockedItems(const ItemLedger& ledger) const {
  Items locked;
  for (const auto& item : buyableItems) {
    if (item && !item->IsBought(ledger)) locked.push_back(item);
  }
  return locked;
}

MetaData::Items MetaData::GetPurchasableItems(const ItemLedger& ledger) const {
  Items purchasable;
  for (const auto& item : buyableItems) {
    if (item && !item->IsBought(ledger) && item->HasBoughtRequiredItems(ledger)) purchasable.push_back(item);
  }
  return purchasable;
}

bool MetaData::HasLockedItems(const ItemLedger& ledger) const {
  return std::any_of(buyableItems.begin(), buyableItems.end(),
                     [&](const auto& item) { return item && !item->IsBought(ledger); });
}

void MetaData::SortItemsByPrice(Items& items, const ItemLedger& ledger) {
  // One multiplier serves the whole sort, so the remote value changing midway cannot mix prices
  // from two multipliers.
  const float multiplier = ledger.PriceMultiplier();
  std::vector<std::pair<int, std::shared_ptr<BuyableItem>>> priced;
  priced.reserve(items.size());
  // std::move is only a cast here; the pointer is moved inside emplace_back, after the price has
  // been computed from it. Empty entries are priced 0.
  for (auto& item : items) priced.emplace_back(item ? item->PriceAt(multiplier) : 0, std::move(item));
  // Stability keeps catalogue order among equal prices, so the cheapest-item searches return the
  // same item each time.
  std::stable_sort(priced.begin(), priced.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = std::move(priced[i].second);
}

std::shared_ptr<BuyableItem> MetaData::CheapestPurchasable(const ItemLedger& ledger, const ItemFilter& filter,
                                                           bool affordable) const {
  Items candidates;
  for (auto& item : GetPurchasableItems(ledger)) {
    if (!filter || filter(*item)) candidates.push_back(std::move(item));
  }
  SortItemsByPrice(candidates, ledger);
  for (const auto& item : candidates) {
    // The list is ascending, so the first match is the cheapest. With cash 300 and prices 100, 200
    // and 400, affordable true returns the item at 100, and false returns the one at 400.
    if (CanBuyItem(*item, ledger) == affordable) return item;
  }
  return nullptr;
}

std::shared_ptr<BuyableItem> MetaData::GetCheapestLockedBuyableItem(const ItemLedger& ledger,
                                                                    const ItemFilter& filter) const {
  return CheapestPurchasable(ledger, filter, true);
}

std::shared_ptr<BuyableItem> MetaData::GetCheapestLockedNotBuyableItem(const ItemLedger& ledger,
                                                                       const ItemFilter& filter) const {
  return CheapestPurchasable(ledger, filter, false);
}

bool MetaData::CanBuyItem(const BuyableItem& item, const ItemLedger& ledger) const {
  // Cash is 64-bit and the price is widened to match, so large balances compare correctly.
  return ledger.Cash() >= item.Price(ledger);
}

PurchaseResult MetaData::BuyItem(const std::shared_ptr<BuyableItem>& item, int shownPrice, ItemLedger& ledger) {
  if (!InCatalogue(item)) {
    engine::Log::Error("[MetaData]: {} is not an item of the catalogue and cannot be bought",
                       item ? item->ItemName() : std::string("an empty item"));
    return PurchaseResult::NotInCatalogue;
  }
  // The order of the tests decides the result reported: an owned item gives AlreadyOwned even if
  // its shown price is out of date.
  if (item->IsBought(ledger)) return PurchaseResult::AlreadyOwned;
  if (!item->HasBoughtRequiredItems(ledger)) return PurchaseResult::RequirementsMissing;
  // Read once, so the price compared with shownPrice, checked against the cash and deducted is the
  // same number.
  const int price = item->Price(ledger);
  if (price != shownPrice) return PurchaseResult::PriceChanged;
  if (ledger.Cash() < price) {
    engine::Log::Error("Cannot buy item {}", item->ItemName());
    return PurchaseResult::CannotAfford;
  }
  // The cash is lowered before Grant because Grant writes the save; the other way round, that save
  // would hold the new item with the old balance.
  ledger.DecreaseCash(price);
  Grant(item, ledger);
  return PurchaseResult::Bought;
}

bool MetaData::UnlockItem(const std::shared_ptr<BuyableItem>& item, ItemLedger& ledger) {
  if (!InCatalogue(item)) {
    engine::Log::Error("[MetaData]: {} is not an item of the catalogue and cannot be unlocked",
                       item ? item->ItemName() : std::string("an empty item"));
    return false;
  }
  // An owned item is refused without a log entry, unlike one outside the catalogue.
  if (item->IsBought(ledger)) return false;
  Grant(item, ledger);
  return true;
}

// Callers have already checked that the item is in the catalogue and not owned; nothing is checked
// again here.
void MetaData::Grant(const std::shared_ptr<BuyableItem>& item, ItemLedger& ledger) {
  ledger.Inventory().AddItem(item, 1);
  ledger.SaveAndSync();
  // Raised last, so a listener that queries the inventory already finds the item there.
  itemUnlocked.Invoke(item);
}
