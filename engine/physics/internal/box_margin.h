#pragma once
// Bullet keeps a box's collision margin inside its half extents; a box thinner than
// the default margin needs a thinner one to keep its size. Private to engine/physics.

#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace engine::physics_internal {

inline void FitBoxMargin(btBoxShape& box) {
  const btVector3 half = box.getHalfExtentsWithMargin();
  const btScalar thinnest = half[half.minAxis()];
  if (thinnest < box.getMargin()) box.setMargin(thinnest);
}

}  // namespace engine::physics_internal
