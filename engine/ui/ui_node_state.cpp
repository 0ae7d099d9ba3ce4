#include "engine/ui/ui_node_state.h"

#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/rect_transform.h"

namespace engine {

UiNodeState UiNodeState::Enter(SceneObject& object) const {
  UiNodeState state = *this;
  std::vector<CanvasGroup*> groups;
  object.GetComponents<CanvasGroup>(groups);
  for (const CanvasGroup* group : groups) {
    if (!group->Enabled()) continue;
    state.alpha *= group->alpha;
    state.interactable = state.interactable && group->interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  }
  const RectClip* clip = object.GetComponent<RectClip>();
  RectTransform* rect = object.GetComponent<RectTransform>();
  if (clip && clip->Enabled() && rect) {
    const UiRect area = rect->WorldRect();
    state.clip = clipped ? state.clip.Intersect(area) : area;
    state.clipped = true;
  }
  return state;
}

}  // namespace engine
