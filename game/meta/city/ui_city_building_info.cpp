/*
 * Keeps a label's text equal to its building's gain by listening to the building while enabled,
 * and lets a caller move the label through its cached rect.
 */
#include "game/meta/city/ui_city_building_info.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "game/meta/city/city_building.h"

namespace PelkoBase::Meta {

void UICityBuildingInfo::Describe(engine::TypeBuilder<UICityBuildingInfo>& t) {
  t.Field<&UICityBuildingInfo::building>("building");
  t.Field<&UICityBuildingInfo::gainPerHourText>("gainPerHourText");
}

void UICityBuildingInfo::Awake() {
  _rt = engine::Ref<engine::RectTransform>(Owner().GetComponent<engine::RectTransform>());
}

void UICityBuildingInfo::OnEnable() {
  if (building)
    refreshed = building->OnRefreshed().Connect(engine::Listener<>::Bind(this, &UICityBuildingInfo::Refresh));
  // Changes made while the label was disabled were not heard, so the text is brought up to date
  // here.
  Refresh();
}

// Assigning an empty connection drops the old one, which ends the updates until the next OnEnable.
void UICityBuildingInfo::OnDisable() { refreshed = {}; }

void UICityBuildingInfo::Refresh() {
  if (gainPerHourText && building) gainPerHourText->SetText(std::to_string(building->Gain()));
}

void UICityBuildingInfo::UpdateScreenPosition(engine::Vec2 localPos) {
  if (_rt) _rt->SetAnchoredPosition(localPos);
}

}  // namespace PelkoBase::Meta
