#pragma once
// CityMap: the city's buildings in order, attached to a ledger and the price
// provider, and the city's total gain kept current in totalGain (the sum of
// the buildings' gains, checked every frame so a late remote economy shows at
// once; raised only when it changes).
//
// Bind hands it the ledger (the run mode binds the saved game): every building
// takes its index (its place in `items`), the provider and its saved state.
// Until then the buildings are locked and cannot be bought. Two buildings with
// one id, or one without an id, are content errors (logged at Bind); such a
// building stays detached.

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/framework/core/value_assets.h"
#include "game/meta/city/city_map_item.h"

namespace PelkoBase::Meta {

class CityLedger;
class ScriptableCityMapItemPrice;

class CityMap final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CityMap>& t);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  /// Attaches every building to the ledger (which must outlive the map or be unbound) and
  /// updates the total gain.
  void Bind(CityLedger& ledger);
  void Unbind();
  CityLedger* Ledger() const { return ledger; }

  /// The buildings in city order (their ItemDataIndex is their place here).
  const std::vector<engine::Ref<CityMapItem>>& Items() const { return items; }
  /// The sum of the buildings' gains as of now, saturating at the int range.
  int TotalGain() const;
  /// Sets totalGain to TotalGain, raising it when it changed.
  void RefreshTotalGain();

  std::vector<engine::Ref<CityMapItem>> items;
  std::shared_ptr<ScriptableCityMapItemPrice> prices;
  std::shared_ptr<IntValue> totalGain;

 private:
  CityLedger* ledger = nullptr;
};

}  // namespace PelkoBase::Meta
