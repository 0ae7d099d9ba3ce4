#pragma once
// ScriptableCityMapItemPrice: the buildings' price provider. It holds one price
// table per economy, in economy order (entry 0 is economy 1), and forwards each
// price to the active table: the building's ledger's economy minus 1, clamped
// into the list, read anew at every call so a changed remote value applies from
// the next price. An empty list is a content error logged at load; it prices
// everything 0.

#include <memory>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "game/meta/city/city_map_item_price.h"
#include "game/meta/city/city_map_item_price_provider.h"

namespace PelkoBase::Meta {

class ScriptableCityMapItemPrice final : public engine::Asset, public CityMapItemPriceProvider {
 public:
  static void Describe(engine::TypeBuilder<ScriptableCityMapItemPrice>& t);
  void OnLoaded() override;

  /// The table of an economy; none without tables.
  const CityMapItemPrice* Price(int economy) const;

  int GetUnlockPrice(const CityMapItemData& data) const override;
  int GetUpgradePrice(const CityMapItemData& data, int level) const override;
  int GetGain(const CityMapItemData& data) const override;

  std::vector<std::shared_ptr<CityMapItemPrice>> prices;

 private:
  const CityMapItemPrice* Price(const CityMapItemData& data) const;
};

}  // namespace PelkoBase::Meta
