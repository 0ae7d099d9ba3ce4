#pragma once
// One-line lookups on a component's scene object.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace PelkoBase::ComponentExtensions {

/// Whether c's object is on the layer number (0..31, not a mask).
inline bool CompareLayer(const engine::Component& c, int layer) { return c.Owner().Layer() == layer; }

/// For each direct child of c's object in sibling order, active or not, the first T on it when it has one.
template <class T>
std::vector<T*> GetComponentsInDirectChildren(const engine::Component& c) {
  std::vector<T*> found;
  for (const auto& child : c.Owner().Children()) {
    if (!child->IsAlive()) continue;
    if (T* component = child->GetComponent<T>()) found.push_back(component);
  }
  return found;
}

/// The first T on c's object or its active descendants, depth first; false (value none) when there is none.
template <class T>
bool TryGetComponentInChildren(const engine::Component& c, T*& value) {
  value = c.GetComponentInChildren<T>();
  return value != nullptr;
}

/// The first T on c's object or its active ancestors; false (value none) when there is none.
template <class T>
bool TryGetComponentInParent(const engine::Component& c, T*& value) {
  value = c.GetComponentInParent<T>();
  return value != nullptr;
}

}  // namespace PelkoBase::ComponentExtensions
