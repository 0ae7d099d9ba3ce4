#pragma once
// CityMapItemData: one building's state and rules: whether it is unlocked,
// its upgrade level, its prices and gain (from the map's price provider) and
// the currency checks against the ledger's cash.
//
// The city map attaches every building's data to its ledger and provider
// (CityMap::Bind). Detached data is locked, priced 0 and cannot be bought.
// Unlock and Upgrade pay through the ledger, write the record, save, and then
// raise their event, so a listener that crashes the game loses nothing.

#include <string>

#include "engine/core/event.h"

namespace PelkoBase::Meta {

class CityLedger;
class CityMapItemPriceProvider;

class CityMapItemData {
 public:
  /// The building's index in its city (the price tables index by it); -1 until attached.
  int ItemDataIndex() const { return index; }
  /// The persistent id the record keeps the building under.
  const std::string& Id() const { return id; }
  const std::string& Name() const { return name; }
  int MaxUpgradeLevel() const { return maxUpgradeLevel; }

  bool IsUnlocked() const { return unlocked; }
  /// 0 right after the unlock; never above MaxUpgradeLevel.
  int UpgradeLevel() const { return upgradeLevel; }
  bool IsMaxLevel() const { return unlocked && upgradeLevel >= maxUpgradeLevel; }

  int UnlockPrice() const;
  /// The price of the next upgrade (from UpgradeLevel).
  int UpgradePrice() const;
  int Gain() const;

  /// Locked, attached, and the cash covers the unlock price.
  bool IsEnoughCurrency() const;
  /// Unlocked below the top level, attached, and the cash covers the next upgrade.
  bool IsEnoughCurrencyForUpgrade() const;

  /// Pays the unlock price, unlocks at level 0, saves, raises OnItemUnlocked; false, changing
  /// nothing, unless IsEnoughCurrency.
  bool Unlock();
  /// Pays the next upgrade, raises the level by one, saves, raises OnUpgraded(new level); false,
  /// changing nothing, unless IsEnoughCurrencyForUpgrade.
  bool Upgrade();

  /// The ledger it is attached to; none while detached.
  const CityLedger* Ledger() const { return ledger; }

  engine::Event<>& OnItemUnlocked() { return itemUnlocked; }
  engine::Event<int>& OnUpgraded() { return upgraded; }

  // ---- Set up by the building and its map ------------------------------------------------
  void Describe(std::string buildingId, std::string displayName, int maxLevel);
  /// Attaches to the city: the index, ledger and provider (which must outlive the data or be
  /// detached), and the state saved for the id in the ledger's record. Raises nothing.
  void Attach(int itemIndex, CityLedger* cityLedger, const CityMapItemPriceProvider* priceProvider);
  void Detach();

 private:
  bool Attached() const { return ledger && provider; }
  /// Writes the state into the record and saves.
  void Store();

  int index = -1;
  std::string id;
  std::string name;
  int maxUpgradeLevel = 0;
  bool unlocked = false;
  int upgradeLevel = 0;
  CityLedger* ledger = nullptr;
  const CityMapItemPriceProvider* provider = nullptr;
  engine::Event<> itemUnlocked;
  engine::Event<int> upgraded;
};

}  // namespace PelkoBase::Meta
