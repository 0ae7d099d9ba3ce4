#pragma once
// CityMapItemPriceProvider: where the buildings' prices and gains come from.
// The game's one implementation is ScriptableCityMapItemPrice.

namespace PelkoBase::Meta {

class CityMapItemData;

class CityMapItemPriceProvider {
 public:
  /// The price of unlocking the building.
  virtual int GetUnlockPrice(const CityMapItemData& data) const = 0;
  /// The price of the upgrade from level to level + 1; level -1 is the unlock.
  virtual int GetUpgradePrice(const CityMapItemData& data, int level) const = 0;
  /// The building's income per claim; 0 while it is locked.
  virtual int GetGain(const CityMapItemData& data) const = 0;

 protected:
  ~CityMapItemPriceProvider() = default;
};

}  // namespace PelkoBase::Meta
