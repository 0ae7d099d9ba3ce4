#pragma once
// Makes the physics components and assets nameable by content.

namespace engine {

/// Registers the colliders, Rigidbody and CollisionMesh with the type registry.
/// Safe to call more than once.
void RegisterPhysicsTypes();

}  // namespace engine
