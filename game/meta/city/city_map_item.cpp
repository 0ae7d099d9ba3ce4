/*
 * Describes a building's data from its content fields and, each frame, switches between its built
 * look and its lot. Whichever caller asks for Data first triggers the description.
 */
#include "game/meta/city/city_map_item.h"

#include "engine/scene/transform.h"

namespace PelkoBase::Meta {

void CityMapItem::Describe(engine::TypeBuilder<CityMapItem>& t) {
  t.Field<&CityMapItem::buildingId>("buildingId");
  t.Field<&CityMapItem::buildingName>("buildingName");
  t.Field<&CityMapItem::maxUpgradeLevel>("maxUpgradeLevel").Range(0, 100);
  t.Field<&CityMapItem::infoPosition>("infoPosition");
  t.Field<&CityMapItem::infoHeight>("infoHeight");
  t.Field<&CityMapItem::builtLook>("builtLook");
  t.Field<&CityMapItem::lotLook>("lotLook");
}

void CityMapItem::LateUpdate() {
  const bool unlocked = Data().IsUnlocked();
  const auto show = [](const engine::Ref<engine::SceneObject>& look, bool shown) {
    if (look && look->ActiveSelf() != shown) look->SetActive(shown);
  };
  show(builtLook, unlocked);
  show(lotLook, !unlocked);
}

CityMapItemData& CityMapItem::Data() {
  // Both overloads share the const one's lazy setup. Casting const away is sound here because this
  // object is not const and data is mutable.
  return const_cast<CityMapItemData&>(static_cast<const CityMapItem&>(*this).Data());
}

const CityMapItemData& CityMapItem::Data() const {
  // Runs once, so changes made to the id, name or top level after the first Data call do not reach
  // the data.
  if (!described) {
    data.Describe(buildingId, buildingName, maxUpgradeLevel);
    described = true;
  }
  return data;
}

engine::Vec3 CityMapItem::UIInfoPosition() const {
  if (infoPosition) return infoPosition->GetTransform().Position();
  return GetTransform().Position() + engine::Vec3(0.0f, infoHeight, 0.0f);
}

}  // namespace PelkoBase::Meta
