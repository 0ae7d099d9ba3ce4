#pragma once
// UIOpenCityBuilderButton: the home panel's city button's dot, shown while
// something in the city can be bought: a locked building the cash covers, or an
// unlocked one whose next upgrade it covers. It takes the run mode's city at
// creation (nothing without one) and checks again on every unlock and upgrade,
// when enabled, and on every change of the cash.

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scoped_connection.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/app/save/cash_currency.h"
#include "game/meta/city/city_map.h"

namespace PelkoBase::Meta {

class UIOpenCityBuilderButton final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UIOpenCityBuilderButton>& t);

  void Awake() override;
  void OnEnable() override { CheckNewContent(); }
  void OnDestroy() override;

  void CheckNewContent();
  void OnUpgraded(int /*level*/) { CheckNewContent(); }
  void OnCashUpdated(std::int64_t /*cash*/) { CheckNewContent(); }

  engine::Ref<engine::SceneObject> newContentDot;
  /// The saved cash, whose every change is checked.
  std::shared_ptr<CashCurrency> cash;

 private:
  engine::Ref<CityMap> _cityMap;
  std::vector<engine::ScopedConnection> buildingChanges;
  engine::ScopedConnection cashChanged;
};

}  // namespace PelkoBase::Meta
