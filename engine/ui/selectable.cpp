/*
 * Decides whether a pressable element may react and which tint its graphic shows, with
 * IsInteractable walking the CanvasGroups itself and ApplyTint taking their verdict from its
 * caller.
 */
#include "engine/ui/selectable.h"

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Selectable::Describe(TypeBuilder<Selectable>& t) {
  t.Field<&Selectable::interactable>("interactable");
  t.Field<&Selectable::targetGraphic>("targetGraphic");
  t.Field<&Selectable::normalColor>("normalColor");
  t.Field<&Selectable::pressedColor>("pressedColor");
  t.Field<&Selectable::disabledColor>("disabledColor");
}

void Selectable::OnEnable() { AddUiPart<Selectable>(*this); }

void Selectable::OnDisable() { RemoveUiPart<Selectable>(*this); }

bool Selectable::IsInteractable() const {
  if (!OwnFlagsAllow()) return false;
  std::vector<CanvasGroup*> groups;
  for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
    groups.clear();
    object->GetComponents<CanvasGroup>(groups);
    for (const CanvasGroup* group : groups) {
      // The walk starts at the element's own object, and one blocking group anywhere up to the
      // root is enough; disabled groups are passed over.
      if (group->Enabled() && !group->interactable) return false;
    }
  }
  return true;
}

void Selectable::ApplyTint(bool groupsAllow) {
  Graphic* graphic = targetGraphic.Get();
  if (!graphic) return;
  // Disabled is tested before pressed, so an element switched off under a finger shows
  // disabledColor.
  graphic->SetTint(!(groupsAllow && OwnFlagsAllow()) ? disabledColor : IsPressed() ? pressedColor : normalColor);
}

}  // namespace engine
