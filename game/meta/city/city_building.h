#pragma once
// CityBuilding: the decoration of a 3D building: its stars (shown while it is
// unlocked, one per upgrade level) and its floating gain label (shown while it
// is unlocked), refreshed when it is enabled and whenever the building is
// unlocked or upgraded; OnRefreshed follows every refresh. Every frame the
// label is placed inside infoContainer over the building's UIInfoPosition.
// The stars are found among its children at creation, inactive ones too.

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/rect_transform.h"
#include "game/meta/city/city_building_stars.h"
#include "game/meta/city/city_map_item.h"

namespace PelkoBase::Meta {

class UiCityMap;
class UICityBuildingInfo;

class CityBuilding final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CityBuilding>& t);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  /// The building's gain; 0 without a building.
  int Gain() const;
  void Refresh();
  engine::Event<>& OnRefreshed() { return refreshed; }

  engine::Ref<CityMapItem> item;
  engine::Ref<UICityBuildingInfo> info;
  engine::Ref<engine::RectTransform> infoContainer;
  engine::Ref<UiCityMap> uiCityMap;

 private:
  void OnUpgraded(int) { Refresh(); }

  struct Shown {
    bool unlocked = false;
    int level = 0;
    bool operator==(const Shown&) const = default;
  };
  Shown State() const;

  engine::Ref<CityBuildingStars> _stars;
  Shown shown;
  engine::ScopedConnection itemUnlocked;
  engine::ScopedConnection upgraded;
  engine::Event<> refreshed;
};

}  // namespace PelkoBase::Meta
