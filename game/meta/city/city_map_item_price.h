#pragma once
// CityMapItemPrice: one economy's price table.
//
// - Unlock price: unlockPrices at the building's index, clamped into the list (a building past
//   the end costs the last price).
// - Upgrade price from level to level + 1: a custom price for (building, level) when listed (the
//   first such entry), the unlock price for level -1, else the price of the level below plus
//   upgradePriceIncrements at level, clamped into the list (levels past it cost as the last
//   listed level). Prices accumulate, and a custom price feeds every level above it.
// - Gain of an unlocked building: 0.75 x unlock price (gainIfZeroPrice when that is 0), plus
//   from level 1 on 0.75 x the latest upgrade's price without the custom lookup at that level,
//   each rounded half to even. Locked buildings gain 0.
// Sums saturate at the int range.
//
// An empty unlockPrices or upgradePriceIncrements is a content error, logged when the table
// loads; such a table prices unlocks 0 and adds nothing per upgrade.

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "game/meta/city/custom_upgrade_price_data.h"

namespace PelkoBase::Meta {

class CityMapItemData;

class CityMapItemPrice final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<CityMapItemPrice>& t);
  void OnLoaded() override;

  int GetUnlockPrice(const CityMapItemData& data) const;
  int GetUnlockPrice(int index) const;
  int GetUpgradePrice(const CityMapItemData& data, int level) const;
  int GetUpgradePriceNoUnlockPrice(const CityMapItemData& data, int level) const;
  int GetGain(const CityMapItemData& data) const;

  std::vector<int> unlockPrices;
  std::vector<int> upgradePriceIncrements;
  int gainIfZeroPrice = 500;
  std::vector<CustomUpgradePriceData> customUpgradePrices;

 private:
  /// The price of the level below plus the increment at level, clamped.
  int AccumulatedPrice(const CityMapItemData& data, int level) const;
};

}  // namespace PelkoBase::Meta
