/*
 * Answers each change it listens to with a full rescan of the city in CheckNewContent, so no state
 * is kept per building and the order of notifications does not matter. The handlers that receive a
 * level or a cash amount drop it and rescan too.
 */
#include "game/screens/city/ui_open_city_builder_button.h"

#include <algorithm>

#include "game/framework/ui/set_active.h"
#include "game/screens/city/shown_city.h"

namespace PelkoBase::Meta {

void UIOpenCityBuilderButton::Describe(engine::TypeBuilder<UIOpenCityBuilderButton>& t) {
  t.Field<&UIOpenCityBuilderButton::newContentDot>("newContentDot");
  t.Field<&UIOpenCityBuilderButton::cash>("cash");
}

void UIOpenCityBuilderButton::Awake() {
  // Read once: ShownCity has to be set before this runs, as a later Set does not reach this
  // button.
  _cityMap = engine::Ref<CityMap>(ShownCity::Of(GetRuntime()).Map());
  if (_cityMap) {
    for (const engine::Ref<CityMapItem>& item : _cityMap->Items()) {
      if (!item) continue;
      CityMapItemData& data = item->Data();
      buildingChanges.push_back(
          data.OnItemUnlocked().Connect(engine::Listener<>::Bind(this, &UIOpenCityBuilderButton::CheckNewContent)));
      buildingChanges.push_back(
          data.OnUpgraded().Connect(engine::Listener<int>::Bind(this, &UIOpenCityBuilderButton::OnUpgraded)));
    }
  }
  if (cash) {
    cashChanged = cash->Connect(CashCurrency::ValueListener::Bind(this, &UIOpenCityBuilderButton::OnCashUpdated));
  }
  CheckNewContent();
}

void UIOpenCityBuilderButton::OnDestroy() {
  // Every connection is bound to this object, so all are dropped when it is destroyed.
  buildingChanges.clear();
  cashChanged.Reset();
}

void UIOpenCityBuilderButton::CheckNewContent() {
  // Without a city the dot is left as it stands, neither shown nor hidden.
  if (!_cityMap) return;
  const std::vector<engine::Ref<CityMapItem>>& items = _cityMap->Items();
  const bool buyable = std::any_of(items.begin(), items.end(), [](const engine::Ref<CityMapItem>& item) {
    if (!item) return false;
    const CityMapItemData& data = item->Data();
    return data.IsUnlocked() ? data.IsEnoughCurrencyForUpgrade() : data.IsEnoughCurrency();
  });
  SetActive(newContentDot, buyable);
}

}  // namespace PelkoBase::Meta
