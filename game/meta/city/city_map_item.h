#pragma once
// CityMapItem: the component on each 3D building of the city: its data
// (CityMapItemData, described from the fields below) and the world point its
// floating label stands at. While the building is locked its lot shows (a
// building site) instead of the building itself, from the frame it changes.

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/meta/city/city_map_item_data.h"

namespace PelkoBase::Meta {

class CityMapItem final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CityMapItem>& t);

  /// Described from the fields below on first use (the map may bind before this awakes).
  void LateUpdate() override;

  CityMapItemData& Data();
  const CityMapItemData& Data() const;
  /// Where its label stands: infoPosition's world position, or its own position raised by
  /// infoHeight without one.
  engine::Vec3 UIInfoPosition() const;

  std::string buildingId;
  std::string buildingName;
  int maxUpgradeLevel = 3;
  engine::Ref<engine::SceneObject> infoPosition;
  float infoHeight = 4.0f;
  /// Shown while unlocked, and while locked; either may be none.
  engine::Ref<engine::SceneObject> builtLook;
  engine::Ref<engine::SceneObject> lotLook;

 private:
  mutable CityMapItemData data;
  mutable bool described = false;
};

}  // namespace PelkoBase::Meta
