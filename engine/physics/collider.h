#pragma once
// Collider: the shape of a scene object for the physics world. A collider with no
// rigid body on its object or a parent is static; one below a Rigidbody (on the
// same object or any child, up to the next Rigidbody) moves with that body, as a
// part of its compound shape when solid, as a separate trigger volume otherwise.
//
// The world takes an enabled collider in at the next physics step or query (never
// inside a contact callback) and drops it at once when it is disabled, deactivated
// or destroyed, ending its contacts with exit calls. Shape fields changed at run
// time through the setters take effect the same way. The shape follows the
// object's world scale.

#include <memory>

#include "engine/core/bounds.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
class PhysicsWorld;

namespace physics_internal {
struct ColliderProxy;
}

class Collider : public Component {
 public:
  static void Describe(TypeBuilder<Collider>& t);

  /// A trigger reports overlaps (OnTrigger...) and never pushes anything.
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  /// Offset of the shape in the object's local space.
  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 center);

  /// The enabled Rigidbody this collider moves with, or nullptr for a static collider.
  Rigidbody* AttachedRigidbody() const;
  /// World bounds of the shape as of the last physics step; a zero-size box at the
  /// object's position while the collider is not in the world.
  engine::Bounds Bounds() const;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  /// Derived setters call this when the shape's size or kind changed.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;

  /// Builds the Bullet shape for the given world scale. partOfBody: the shape becomes
  /// a child of a rigid body's compound (concave shapes are not allowed there).
  /// Returns nullptr, after logging why, when the collider cannot have a shape.
  virtual std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale, bool partOfBody) const = 0;

  bool isTrigger_ = false;
  Vec3 center_{0.0f};
  physics_internal::ColliderProxy* proxy_ = nullptr;
};

}  // namespace engine
