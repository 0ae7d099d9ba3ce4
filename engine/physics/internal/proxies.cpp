/*
 * Leads from a Bullet object back to its record, reading the user index first because the user
 * pointer is untyped. Index and pointer must therefore agree, or the cast yields the wrong type.
 */
#include "engine/physics/internal/proxies.h"

namespace engine::physics_internal {

ColliderProxy* ColliderAt(const btCollisionObject& object, int childIndex) {
  switch (object.getUserIndex()) {
    case kColliderObject:
      return static_cast<ColliderProxy*>(object.getUserPointer());
    case kBodyObject: {
      const auto& parts = static_cast<BodyProxy*>(object.getUserPointer())->parts;
      // Hits without child information arrive as -1 and match no part.
      if (childIndex < 0 || childIndex >= static_cast<int>(parts.size())) return nullptr;
      return parts[static_cast<std::size_t>(childIndex)];
    }
    default:
      return nullptr;
  }
}

BodyProxy* OwningBody(const btCollisionObject& object) {
  switch (object.getUserIndex()) {
    case kColliderObject:
      // This is null for a collider that moves with no body.
      return static_cast<ColliderProxy*>(object.getUserPointer())->body;
    case kBodyObject:
      return static_cast<BodyProxy*>(object.getUserPointer());
    default:
      return nullptr;
  }
}

}  // namespace engine::physics_internal
