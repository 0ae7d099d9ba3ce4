#pragma once
// Lookups from a collider to the rigid body it moves with.

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace PelkoBase::ColliderExtension {

/// The T on the object of the rigid body attached to the collider; false (value
/// none) when the collider has no rigid body or that object has no T.
template <class T>
bool TryGetComponentOnBody(const engine::Collider& c, T*& value) {
  const engine::Rigidbody* body = c.AttachedRigidbody();
  value = body ? body->GetComponent<T>() : nullptr;
  return value != nullptr;
}

}  // namespace PelkoBase::ColliderExtension
