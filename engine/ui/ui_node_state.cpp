/*
 * Derives an object's inherited UI state from its parent's without changing the parent's, so
 * siblings start from the same values.
 */
#include "engine/ui/ui_node_state.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/rect_transform.h"

namespace engine {

UiNodeState UiNodeState::Enter(SceneObject& object, const UiParts* parts) const {
  if (!parts) return *this;
  UiNodeState state = *this;
  for (const CanvasGroup* group : parts->groups) {
    if (!group->IsAlive()) continue;
    state.alpha *= group->alpha;
    state.interactable = state.interactable && group->interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  }
  bool hasClip = false;
  for (const RectClip* rectClip : parts->clips) hasClip = hasClip || rectClip->IsAlive();
  RectTransform* rect = hasClip ? FindRect(object) : nullptr;
  if (rect) {
    const UiRect area = rect->WorldRect();
    // An earlier clip can only shrink: the areas are intersected. Without one, state.clip holds no
    // meaningful rectangle yet, so the area replaces it.
    state.clip = clipped ? state.clip.Intersect(area) : area;
    state.clipped = true;
  }
  return state;
}

}  // namespace engine
