#pragma once
// Shapes for the parts of a rigid body's compound. Private to engine/physics.
//
// Bullet drops a compound child's contact as soon as the child's bounding box no
// longer overlaps the other shape's, with no margin: a body resting on the floor
// loses its contact whenever it settles a hair above it, drops for a step and lands
// again (and its colliders exit and re-enter). Part shapes report a box padded by
// kPartPadding, so the contact lives on while the shapes are that close.

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>
#include <utility>

namespace engine::physics_internal {

inline constexpr float kPartPadding = 0.01f;

template <class Shape>
class PartShape final : public Shape {
 public:
  using Shape::Shape;
  void getAabb(const btTransform& transform, btVector3& min, btVector3& max) const override {
    Shape::getAabb(transform, min, max);
    min -= btVector3(kPartPadding, kPartPadding, kPartPadding);
    max += btVector3(kPartPadding, kPartPadding, kPartPadding);
  }
};

/// A Shape, or its padded form when it becomes a part of a body.
template <class Shape, class... Args>
std::unique_ptr<Shape> MakeShape(bool partOfBody, Args&&... args) {
  if (partOfBody) return std::make_unique<PartShape<Shape>>(std::forward<Args>(args)...);
  return std::make_unique<Shape>(std::forward<Args>(args)...);
}

}  // namespace engine::physics_internal
