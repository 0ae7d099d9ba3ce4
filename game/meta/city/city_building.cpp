/*
 * Keeps a building's stars and gain label in step with its CityMapItem. Unlock and upgrade events
 * lead straight to Refresh, and LateUpdate compares the live state with the last one shown, which
 * catches changes that raise no event, such as the map attaching saved state.
 */
#include "game/meta/city/city_building.h"

#include "engine/scene/scene_object.h"
#include "game/meta/city/ui_city_building_info.h"
#include "game/meta/city/ui_city_map.h"

namespace PelkoBase::Meta {

void CityBuilding::Describe(engine::TypeBuilder<CityBuilding>& t) {
  t.Field<&CityBuilding::item>("item");
  t.Field<&CityBuilding::info>("info");
  t.Field<&CityBuilding::infoContainer>("infoContainer");
  t.Field<&CityBuilding::uiCityMap>("uiCityMap");
}

void CityBuilding::Awake() {
  _stars = engine::Ref<CityBuildingStars>(Owner().GetComponentInChildren<CityBuildingStars>(true));
}

void CityBuilding::OnEnable() {
  if (item) {
    CityMapItemData& data = item->Data();
    itemUnlocked = data.OnItemUnlocked().Connect(engine::Listener<>::Bind(this, &CityBuilding::Refresh));
    upgraded = data.OnUpgraded().Connect(engine::Listener<int>::Bind(this, &CityBuilding::OnUpgraded));
  }
  Refresh();
}

void CityBuilding::OnDisable() {
  // Assigning an empty connection drops the old one, so no event reaches a disabled building; the
  // Refresh in OnEnable catches up on what it missed.
  itemUnlocked = {};
  upgraded = {};
}

int CityBuilding::Gain() const { return item ? item->Data().Gain() : 0; }

CityBuilding::Shown CityBuilding::State() const {
  if (!item) return {};
  return {item->Data().IsUnlocked(), item->Data().UpgradeLevel()};
}

void CityBuilding::Refresh() {
  // Recorded before the listeners run, so the next LateUpdate does not take the same change for a
  // new one.
  shown = State();
  const bool unlocked = shown.unlocked;
  if (_stars) {
    _stars->Owner().SetActive(unlocked);
    if (unlocked) _stars->SetCount(item->Data().UpgradeLevel());
  }
  if (info && info->Owner().ActiveSelf() != unlocked) info->Owner().SetActive(unlocked);
  refreshed.Invoke();
}

void CityBuilding::LateUpdate() {
  if (State() != shown) Refresh();
  if (!item || !info || !infoContainer || !uiCityMap) return;
  info->UpdateScreenPosition(uiCityMap->GetLocalPositionInRect(item->UIInfoPosition(), *infoContainer));
}

}  // namespace PelkoBase::Meta
