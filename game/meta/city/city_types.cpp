/*
 * Adds the city's assets and components to the engine's one type registry: the price tables first,
 * then the map's own components, its views and the buildings. CustomUpgradePriceData is not among
 * them; it is a plain struct that a price table holds by value. Each type added here supplies its
 * own Describe.
 */
#include "game/meta/city/city_types.h"

#include "engine/scene/reflection.h"
#include "game/meta/city/city_building.h"
#include "game/meta/city/city_building_stars.h"
#include "game/meta/city/city_map.h"
#include "game/meta/city/city_map_gain.h"
#include "game/meta/city/city_map_item.h"
#include "game/meta/city/city_map_item_price.h"
#include "game/meta/city/scriptable_city_map_item_price.h"
#include "game/meta/city/ui_city_building_info.h"
#include "game/meta/city/ui_city_map.h"
#include "game/meta/city/ui_city_map_item_card.h"

void RegisterCityTypes() {
  using namespace PelkoBase::Meta;
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<CityMapItemPrice>();
  registry.Add<ScriptableCityMapItemPrice>();
  registry.Add<CityMapItem>();
  registry.Add<CityMap>();
  registry.Add<CityMapGain>();
  registry.Add<UiCityMap>();
  registry.Add<UiCityMapItemCard>();
  registry.Add<CityBuilding>();
  registry.Add<CityBuildingStars>();
  registry.Add<UICityBuildingInfo>();
}
