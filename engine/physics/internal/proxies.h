#pragma once
// The world's records behind each registered collider and rigid body, and the
// user pointers that lead from a Bullet object back to them. Private to engine/physics.

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::physics_internal {

struct BodyProxy;

/// What the user pointer of a Bullet object points at (its user index says which).
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

/// Broadphase group (the layers an object is on) and mask (the layers it meets).
struct Filter {
  LayerMask group = 0;
  LayerMask mask = 0;
  bool operator==(const Filter&) const = default;
};

struct ColliderProxy {
  Collider* collider = nullptr;
  std::uint64_t id = 0;           // registration order; pairs and events follow it
  std::size_t slot = 0;           // index in the world's collider list (which keeps what it last synced)
  std::ptrdiff_t dirtySlot = -1;  // index in the rebuild list, -1 when not listed
  BodyProxy* body = nullptr;      // the body it moves with: as a solid part or a trigger following it
  int childIndex = -1;            // solid part: its child index in the body's compound
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;          // statics and triggers have their own Bullet object
  btTransform partPose = btTransform::getIdentity();  // solid part: pose relative to the body
  Filter filter;                                      // own object: the filter it was added with
  Vec3 builtScale{1.0f};
};

struct BodyProxy {
  Rigidbody* rigidbody = nullptr;
  std::size_t slot = 0;
  bool dirty = false;  // parts, mass or filter changed: refreshed by the next flush
  bool inWorld = false;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderProxy*> parts;      // index = child index in the compound
  std::vector<ColliderProxy*> followers;  // triggers that move with the body
  Filter filter;
  btTransform writtenPose = btTransform::getIdentity();  // dynamic: the pose last written to the transform
  Vec3 velocityAtStepStart{0.0f};                        // dynamic: before the step's contacts were resolved
  std::uint64_t syncedVersion = 0;
};

/// The collider behind a Bullet object; childIndex picks the part of a body's compound.
/// nullptr when there is none (an index out of range, a query's own object).
ColliderProxy* ColliderAt(const btCollisionObject& object, int childIndex);
/// The body a Bullet object belongs to (a body, or a trigger following one); nullptr for statics.
BodyProxy* OwningBody(const btCollisionObject& object);

}  // namespace engine::physics_internal
