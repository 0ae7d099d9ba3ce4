/*
 * Works out unlock prices, upgrade prices and gains from tables in content. An upgrade price
 * builds on the price one level lower, down to the unlock price at level -1, and a custom entry
 * replaces the computed value at its level. The gain is then derived from those prices.
 */
#include "game/meta/city/city_map_item_price.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/framework/utils/misc_math.h"
#include "game/framework/utils/saturating_math.h"
#include "game/meta/city/city_map_item_data.h"

namespace PelkoBase::Meta {
namespace {

constexpr float GAIN_SHARE = 0.75f;

/// Three quarters of a price, rounded half to even (the product in single precision).
int ThreeQuarters(int price) {
  return static_cast<int>(MiscMath::RoundHalfToEven(GAIN_SHARE * static_cast<float>(price)));
}

// Needs a count of at least 1, so callers test for an empty list first. Past the end, the last
// entry applies; an index of -1 reads the first.
int Clamped(int value, std::size_t count) { return std::clamp(value, 0, static_cast<int>(count) - 1); }

}  // namespace

void CityMapItemPrice::Describe(engine::TypeBuilder<CityMapItemPrice>& t) {
  t.Field<&CityMapItemPrice::unlockPrices>("unlockPrices");
  t.Field<&CityMapItemPrice::upgradePriceIncrements>("upgradePriceIncrements");
  t.Field<&CityMapItemPrice::gainIfZeroPrice>("gainIfZeroPrice");
  t.Field<&CityMapItemPrice::customUpgradePrices>("customUpgradePrices");
}

void CityMapItemPrice::OnLoaded() {
  const auto requireEntries = [this](const std::vector<int>& list, const char* field) {
    if (list.empty()) engine::Log::Error("[CityMapItemPrice]: \"{}\" of {} is empty", field, ResourcePath());
  };
  requireEntries(unlockPrices, "unlockPrices");
  requireEntries(upgradePriceIncrements, "upgradePriceIncrements");
}

int CityMapItemPrice::GetUnlockPrice(const CityMapItemData& data) const { return GetUnlockPrice(data.ItemDataIndex()); }

int CityMapItemPrice::GetUnlockPrice(int index) const {
  if (unlockPrices.empty()) return 0;
  return unlockPrices[static_cast<std::size_t>(Clamped(index, unlockPrices.size()))];
}

int CityMapItemPrice::GetUpgradePrice(const CityMapItemData& data, int level) const {
  const auto custom = std::find_if(customUpgradePrices.begin(), customUpgradePrices.end(), [&](const auto& entry) {
    return entry.index == data.ItemDataIndex() && entry.level == level;
  });
  // A custom price also feeds the levels above it, since their sums start from this result.
  if (custom != customUpgradePrices.end()) return custom->value;
  if (level == -1) return GetUnlockPrice(data);
  return AccumulatedPrice(data, level);
}

int CityMapItemPrice::GetUpgradePriceNoUnlockPrice(const CityMapItemData& data, int level) const {
  if (level == -1) return 0;
  return AccumulatedPrice(data, level);
}

// With an unlock price of 100, increments of 50 and 80 and no custom entries, level 0 costs 100 +
// 50 = 150 and level 1 costs 150 + 80 = 230.
int CityMapItemPrice::AccumulatedPrice(const CityMapItemData& data, int level) const {
  if (upgradePriceIncrements.empty()) return GetUpgradePrice(data, -1);
  // Below -1 (no caller asks) is read as level 0, so the chain always ends at the unlock.
  const int clamped = Clamped(level, upgradePriceIncrements.size());
  // The clamped level drops by one on each round, so the recursion stops at -1 at the latest.
  const std::int64_t below = GetUpgradePrice(data, clamped - 1);
  return ClampToInt(SaturatingAdd(below, upgradePriceIncrements[static_cast<std::size_t>(clamped)]));
}

int CityMapItemPrice::GetGain(const CityMapItemData& data) const {
  if (!data.IsUnlocked()) return 0;
  const int unlockPrice = GetUnlockPrice(data);
  const int base = unlockPrice != 0 ? ThreeQuarters(unlockPrice) : gainIfZeroPrice;
  if (data.UpgradeLevel() < 1) return base;
  // The price of the last upgrade bought adds its share. With those same numbers, level 1 gains 75
  // from the unlock and 112 from 150 (112.5 rounds to even), 187 in all.
  return ClampToInt(SaturatingAdd(base, ThreeQuarters(GetUpgradePriceNoUnlockPrice(data, data.UpgradeLevel() - 1))));
}

}  // namespace PelkoBase::Meta
