#pragma once
// UICityBuildingInfo: a building's floating label with its gain per claim.
// While enabled it follows its building's refreshes and refreshes at once.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scoped_connection.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace PelkoBase::Meta {

class CityBuilding;

class UICityBuildingInfo final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UICityBuildingInfo>& t);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// The building's gain in decimal.
  void Refresh();
  /// Sets its rect's anchored position.
  void UpdateScreenPosition(engine::Vec2 localPos);

  engine::Ref<CityBuilding> building;
  engine::Ref<engine::Text> gainPerHourText;

 private:
  engine::Ref<engine::RectTransform> _rt;
  engine::ScopedConnection refreshed;
};

}  // namespace PelkoBase::Meta
