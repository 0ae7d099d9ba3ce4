#pragma once
// What an element inherits from the objects above it in its canvas: canvas
// group alpha and flags, and the clip rectangle of RectClip ancestors.

#include "engine/ui/ui_rect.h"

namespace engine {

class SceneObject;

struct UiNodeState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool clipped = false;
  UiRect clip;  // screen pixels, valid when clipped

  /// The state of object, given its parent's: its own CanvasGroup and RectClip
  /// count for itself and everything below it.
  UiNodeState Enter(SceneObject& object) const;
};

/// Calls visit(object, state) for root and every object below it that is
/// active, parents before children, children in sibling order (the drawing
/// order). visit returns false to skip the object's children.
template <class Visit>
void WalkUiTree(SceneObject& root, const UiNodeState& parentState, Visit&& visit);

}  // namespace engine

#include "engine/scene/scene_object.h"

namespace engine {

template <class Visit>
void WalkUiTree(SceneObject& root, const UiNodeState& parentState, Visit&& visit) {
  if (!root.ActiveInHierarchy() || !root.IsAlive()) return;
  const UiNodeState state = parentState.Enter(root);
  if (!visit(root, state)) return;
  // Children may be added by handlers run elsewhere, never during a walk; index anyway.
  for (std::size_t i = 0; i < root.ChildCount(); ++i) WalkUiTree(root.Child(i), state, visit);
}

}  // namespace engine
