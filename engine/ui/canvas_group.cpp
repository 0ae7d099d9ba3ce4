/*
 * Registers the group as a UI part only while it is enabled, and limits alpha values passed to
 * SetAlpha.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_system.h"

namespace engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& t) {
  t.Field<&CanvasGroup::alpha>("alpha").Range(0, 1);
  t.Field<&CanvasGroup::interactable>("interactable");
  t.Field<&CanvasGroup::blocksRaycasts>("blocksRaycasts");
}

void CanvasGroup::OnEnable() { AddUiPart<CanvasGroup>(*this); }

void CanvasGroup::OnDisable() { RemoveUiPart<CanvasGroup>(*this); }

// std::clamp would let NaN through, so it becomes 0 first.
void CanvasGroup::SetAlpha(float value) { alpha = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace engine
