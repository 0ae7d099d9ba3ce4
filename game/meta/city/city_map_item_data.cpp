/*
 * Holds one building's purchase rules. Attach loads its state from the ledger's record, the
 * currency checks guard Unlock and Upgrade, and Store writes the result back before listeners hear
 * of it.
 */
#include "game/meta/city/city_map_item_data.h"

#include <algorithm>

#include "game/meta/city/city_ledger.h"
#include "game/meta/city/city_map_item_price_provider.h"
#include "game/meta/city/city_map_record.h"

namespace PelkoBase::Meta {

void CityMapItemData::Describe(std::string buildingId, std::string displayName, int maxLevel) {
  id = std::move(buildingId);
  name = std::move(displayName);
  // A negative top level would break the std::clamp in Attach, which needs its lower bound not to
  // exceed the upper.
  maxUpgradeLevel = std::max(0, maxLevel);
}

void CityMapItemData::Attach(int itemIndex, CityLedger* cityLedger, const CityMapItemPriceProvider* priceProvider) {
  index = itemIndex;
  ledger = cityLedger;
  provider = priceProvider;
  // Reset first, so attaching to another ledger carries nothing over from the last one.
  unlocked = false;
  upgradeLevel = 0;
  if (!ledger) return;
  const auto& saved = ledger->CityRecord().buildings;
  // Presence in the record is what marks a building as unlocked; the value is only its level, and
  // 0 is valid.
  if (const auto it = saved.find(id); it != saved.end()) {
    unlocked = true;
    // A saved level from a build with more levels, or a damaged one, is brought into range.
    upgradeLevel = std::clamp(it->second, 0, maxUpgradeLevel);
  }
}

void CityMapItemData::Detach() { Attach(-1, nullptr, nullptr); }

int CityMapItemData::UnlockPrice() const { return Attached() ? provider->GetUnlockPrice(*this) : 0; }

int CityMapItemData::UpgradePrice() const {
  // Level -1 stands for a building not yet unlocked.
  return Attached() ? provider->GetUpgradePrice(*this, unlocked ? upgradeLevel : -1) : 0;
}

int CityMapItemData::Gain() const { return Attached() ? provider->GetGain(*this) : 0; }

bool CityMapItemData::IsEnoughCurrency() const { return Attached() && !unlocked && ledger->Cash() >= UnlockPrice(); }

bool CityMapItemData::IsEnoughCurrencyForUpgrade() const {
  return Attached() && unlocked && upgradeLevel < maxUpgradeLevel && ledger->Cash() >= UpgradePrice();
}

bool CityMapItemData::Unlock() {
  if (!IsEnoughCurrency()) return false;
  ledger->DecreaseCash(UnlockPrice());
  unlocked = true;
  upgradeLevel = 0;
  Store();
  itemUnlocked.Invoke();
  return true;
}

bool CityMapItemData::Upgrade() {
  if (!IsEnoughCurrencyForUpgrade()) return false;
  // Paid before the level rises, because UpgradePrice is worked out from the current level.
  ledger->DecreaseCash(UpgradePrice());
  ++upgradeLevel;
  Store();
  upgraded.Invoke(upgradeLevel);
  return true;
}

void CityMapItemData::Store() {
  ledger->CityRecord().buildings[id] = upgradeLevel;
  ledger->SaveAndSync();
}

}  // namespace PelkoBase::Meta
