/*
 * Picks the price table for a building's current economy and passes the price question on to it.
 * Both steps can come up empty, a building without a ledger or a list without a usable table, and
 * the three public getters then answer 0.
 */
#include "game/meta/city/scriptable_city_map_item_price.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/meta/city/city_ledger.h"
#include "game/meta/city/city_map_item_data.h"

namespace PelkoBase::Meta {

void ScriptableCityMapItemPrice::Describe(engine::TypeBuilder<ScriptableCityMapItemPrice>& t) {
  t.Field<&ScriptableCityMapItemPrice::prices>("prices");
}

void ScriptableCityMapItemPrice::OnLoaded() {
  if (prices.empty()) engine::Log::Error("[ScriptableCityMapItemPrice]: {} lists no price table", ResourcePath());
  for (std::size_t i = 0; i < prices.size(); ++i) {
    // An empty slot is reported but kept, since removing it would shift later tables to another
    // economy.
    if (!prices[i])
      engine::Log::Error("[ScriptableCityMapItemPrice]: price table {} of {} is empty", i, ResourcePath());
  }
}

const CityMapItemPrice* ScriptableCityMapItemPrice::Price(int economy) const {
  if (prices.empty()) return nullptr;
  // Economy 1 is the first table; a value at or below it, or past the last, takes the nearest end.
  const int last = static_cast<int>(prices.size()) - 1;
  // With three tables, economies 0 and 1 give index 0, 2 gives 1, and 5 gives min(4, 2) = 2.
  // Subtracting only above 1 keeps the index from going negative.
  const int index = economy <= 1 ? 0 : std::min(economy - 1, last);
  return prices[static_cast<std::size_t>(index)].get();
}

const CityMapItemPrice* ScriptableCityMapItemPrice::Price(const CityMapItemData& data) const {
  // The economy is asked of the ledger each time and not cached here.
  const CityLedger* ledger = data.Ledger();
  return ledger ? Price(ledger->CityBuilderEconomy()) : nullptr;
}

int ScriptableCityMapItemPrice::GetUnlockPrice(const CityMapItemData& data) const {
  const CityMapItemPrice* table = Price(data);
  return table ? table->GetUnlockPrice(data) : 0;
}

int ScriptableCityMapItemPrice::GetUpgradePrice(const CityMapItemData& data, int level) const {
  const CityMapItemPrice* table = Price(data);
  return table ? table->GetUpgradePrice(data, level) : 0;
}

int ScriptableCityMapItemPrice::GetGain(const CityMapItemData& data) const {
  const CityMapItemPrice* table = Price(data);
  return table ? table->GetGain(data) : 0;
}

}  // namespace PelkoBase::Meta
