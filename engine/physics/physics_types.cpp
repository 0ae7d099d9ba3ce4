/*
 * Adds the physics components and the assets CollisionMesh and PhysicsLayerSettings to the shared
 * type registry, one Add per type. Collider goes in ahead of the box, sphere, capsule and mesh
 * colliders.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_layer_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/reflection.h"

namespace engine {

void RegisterPhysicsTypes() {
  TypeRegistry& registry = Registry();
  registry.Add<Collider>();
  registry.Add<BoxCollider>();
  registry.Add<SphereCollider>();
  registry.Add<CapsuleCollider>();
  registry.Add<MeshCollider>();
  registry.Add<Rigidbody>();
  registry.Add<CollisionMesh>();
  registry.Add<PhysicsLayerSettings>();
}

}  // namespace engine
