#pragma once
// A city built in code: a CityMap over buildings with the given ids (max level
// 3 each) priced by one table, a fake ledger, and the total gain value.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/meta/city/city_map.h"
#include "game/meta/city/city_map_item.h"
#include "game/meta/city/scriptable_city_map_item_price.h"
#include "tests/game/meta/city/fake_city_ledger.h"

namespace city_test {

/// Unlock 1000 (building 0), 2000 (building 1), ...; increments 500, 700, 900.
inline std::shared_ptr<PelkoBase::Meta::ScriptableCityMapItemPrice> Prices() {
  auto table = std::make_shared<PelkoBase::Meta::CityMapItemPrice>();
  table->unlockPrices = {1000, 2000, 3000};
  table->upgradePriceIncrements = {500, 700, 900};
  auto prices = std::make_shared<PelkoBase::Meta::ScriptableCityMapItemPrice>();
  prices->prices.push_back(table);
  return prices;
}

class CityFixture : public testing::Test {
 protected:
  /// The map on an inactive root, its buildings as children; activate with Start().
  PelkoBase::Meta::CityMap& Build(const std::vector<std::string>& ids) {
    root = &runtime.CreateObject("City");
    root->SetActive(false);
    map = &root->AddComponent<PelkoBase::Meta::CityMap>();
    map->prices = Prices();
    map->totalGain = totalGain;
    for (const std::string& id : ids) {
      engine::SceneObject& building = runtime.CreateChild(*root, id);
      auto& item = building.AddComponent<PelkoBase::Meta::CityMapItem>();
      item.buildingId = id;
      item.buildingName = "Name of " + id;
      item.maxUpgradeLevel = 3;
      map->items.emplace_back(&item);
    }
    return *map;
  }
  PelkoBase::Meta::CityMap& Start(const std::vector<std::string>& ids) {
    Build(ids);
    root->SetActive(true);
    map->Bind(ledger);
    return *map;
  }
  PelkoBase::Meta::CityMapItemData& Data(int i) { return map->items[static_cast<std::size_t>(i)]->Data(); }

  engine::Runtime runtime;
  FakeCityLedger ledger;
  std::shared_ptr<PelkoBase::IntValue> totalGain = std::make_shared<PelkoBase::IntValue>();
  engine::SceneObject* root = nullptr;
  PelkoBase::Meta::CityMap* map = nullptr;
};

}  // namespace city_test
