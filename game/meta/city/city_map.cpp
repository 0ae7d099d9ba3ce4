/*
 * Connects the city's buildings to a ledger and price provider, and publishes their summed gain
 * through totalGain. Bind and Unbind refresh the sum at once, and Update repeats the check each
 * frame because a gain can change without an event.
 */
#include "game/meta/city/city_map.h"

#include <cstdint>
#include <set>

#include "engine/core/log.h"
#include "game/framework/utils/saturating_math.h"
#include "game/meta/city/city_ledger.h"
#include "game/meta/city/scriptable_city_map_item_price.h"

namespace PelkoBase::Meta {

void CityMap::Describe(engine::TypeBuilder<CityMap>& t) {
  t.Field<&CityMap::items>("items");
  t.Field<&CityMap::prices>("prices");
  t.Field<&CityMap::totalGain>("totalGain");
}

void CityMap::Awake() {
  if (!totalGain) {
    engine::Log::Warning("[CityMap]: no \"totalGain\" set on {}; using a private one", Owner().Name());
    totalGain = std::make_shared<IntValue>();
  }
  if (!prices) engine::Log::Error("[CityMap]: no \"prices\" set on {}; no building can be bought", Owner().Name());
}

void CityMap::Bind(CityLedger& cityLedger) {
  ledger = &cityLedger;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < items.size(); ++i) {
    CityMapItem* item = items[i].Get();
    if (!item) {
      engine::Log::Error("[CityMap]: building {} of {} is missing", i, Owner().Name());
      continue;
    }
    CityMapItemData& data = item->Data();
    // The empty test comes first, so an empty id never enters seen. Of buildings sharing an id,
    // the first in order keeps it.
    if (data.Id().empty() || !seen.insert(data.Id()).second) {
      engine::Log::Error("[CityMap]: building {} ({}) of {} has {} id; it cannot be bought", i, item->Owner().Name(),
                         Owner().Name(), data.Id().empty() ? "no" : "a repeated");
      // Also clears what an earlier Bind may have attached.
      data.Detach();
      continue;
    }
    // The index counts missing and rejected entries too, so a gap in items does not shift the
    // prices of later buildings.
    data.Attach(static_cast<int>(i), ledger, prices.get());
  }
  RefreshTotalGain();
}

void CityMap::Unbind() {
  ledger = nullptr;
  for (const engine::Ref<CityMapItem>& item : items) {
    if (item) item->Data().Detach();
  }
  RefreshTotalGain();
}

void CityMap::Update() { RefreshTotalGain(); }

void CityMap::OnDestroy() { ledger = nullptr; }

int CityMap::TotalGain() const {
  std::int64_t sum = 0;
  for (const engine::Ref<CityMapItem>& item : items) {
    if (item) sum = SaturatingAdd(sum, item->Data().Gain());
  }
  return ClampToInt(sum);
}

void CityMap::RefreshTotalGain() {
  if (!totalGain) return;
  const int gain = TotalGain();
  // Listeners hear only real changes, although this runs every frame.
  if (gain != totalGain->Value()) totalGain->SetAndInvoke(gain);
}

}  // namespace PelkoBase::Meta
