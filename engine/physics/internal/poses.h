#pragma once
// Where a collider's shape sits: in the world, or relative to the body it is a
// part of. Private to engine/physics.

#include <LinearMath/btTransform.h>

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::physics_internal {

/// The shape's world pose: the object's rotation at its centre offset.
btTransform ColliderPose(const Collider& collider);
/// The shape's pose in the frame of the body's object.
btTransform PartPose(const Collider& collider, const Rigidbody& body);

}  // namespace engine::physics_internal
