#pragma once
// Pressable: a button a finger can press now: shown and interactable.

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

inline bool Pressable(const engine::Button* button) {
  return button && button->Owner().ActiveInHierarchy() && button->IsInteractable();
}
