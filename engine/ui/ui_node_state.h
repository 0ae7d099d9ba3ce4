#pragma once
// What an element inherits from the objects above it in its canvas: canvas
// group alpha and flags, and the clip rectangle of RectClip ancestors.

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_registry.h"

namespace engine {

class SceneObject;

struct UiNodeState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool clipped = false;
  UiRect clip;  // screen pixels, valid when clipped

  /// The state of object, given its parent's and the object's enabled UI
  /// parts (nullptr: none): its own CanvasGroup and RectClip count for itself
  /// and everything below it.
  UiNodeState Enter(SceneObject& object, const UiParts* parts) const;
};

/// Calls visit(object, state, parts) for root and every object below it that
/// is active, parents before children, children in sibling order (the drawing
/// order); parts are the object's enabled UI components (nullptr: none).
/// visit returns false to skip the object's children.
template <class Visit>
void WalkUiTree(const UiRegistry& registry, SceneObject& root, const UiNodeState& parentState, Visit&& visit);

}  // namespace engine

#include "engine/scene/scene_object.h"

namespace engine {

template <class Visit>
void WalkUiTree(const UiRegistry& registry, SceneObject& root, const UiNodeState& parentState, Visit&& visit) {
  if (!root.ActiveInHierarchy() || !root.IsAlive()) return;
  const UiParts* parts = registry.Find(root);
  const UiNodeState state = parentState.Enter(root, parts);
  if (!visit(root, state, parts)) return;
  for (std::size_t i = 0; i < root.ChildCount(); ++i) WalkUiTree(registry, root.Child(i), state, visit);
}

}  // namespace engine
