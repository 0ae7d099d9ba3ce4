#pragma once
// SetActive for authored references that may be empty: shows or hides the
// referenced scene object, or the object a referenced component sits on. An
// empty reference is left alone, so a template without the part still works.

#include <type_traits>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
  if (!ref) return;
  if constexpr (std::is_same_v<T, engine::SceneObject>) {
    ref->SetActive(active);
  } else {
    ref->Owner().SetActive(active);
  }
}
