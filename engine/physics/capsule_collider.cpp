/*
 * Turns a radius, a full height and an axis into a Bullet capsule scaled to the object. Setters
 * that accept a value store it and report the change through ShapeChanged; CreateShape later reads
 * the fields when the shape is built.
 */
#include "engine/physics/capsule_collider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/internal/part_shape.h"
#include "engine/scene/scene_object.h"

namespace engine {

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& t) {
  t.Base<Collider>();
  t.Field<&CapsuleCollider::radius_>("radius").Range(0.0, 1.0e6);
  t.Field<&CapsuleCollider::height_>("height").Range(0.0, 1.0e6);
  t.Field<&CapsuleCollider::direction_>("direction");
}

void CapsuleCollider::SetRadius(float radius) {
  // Written as a negated comparison so that NaN, which fails every comparison, is refused along
  // with negative values.
  if (!(radius >= 0.0f)) {
    Log::Error("CapsuleCollider on \"{}\": radius {} refused", Owner().Name(), radius);
    return;
  }
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  if (!(height >= 0.0f)) {
    Log::Error("CapsuleCollider on \"{}\": height {} refused", Owner().Name(), height);
    return;
  }
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleAxis direction) {
  direction_ = direction;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vec3 scale, bool partOfBody) const {
  const Vec3 size = glm::abs(scale);
  const int axis = static_cast<int>(direction_);
  // The cross-section stays round, so the larger of the two other axes' scales wins. Radius 0.5
  // and height 2 along Y at scale (1, 3, 2) give radius 1 and a straight part of 6 - 2 = 4.
  const float across = std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
  const float radius = radius_ * across;
  // Bullet's height is the straight part between the caps.
  const float straight = std::max(0.0f, height_ * size[axis] - 2.0f * radius);
  switch (direction_) {
    case CapsuleAxis::X:
      return physics_internal::MakeShape<btCapsuleShapeX>(partOfBody, radius, straight);
    case CapsuleAxis::Z:
      return physics_internal::MakeShape<btCapsuleShapeZ>(partOfBody, radius, straight);
    case CapsuleAxis::Y:
      break;
  }
  // Bullet's plain capsule runs along Y, so that case leaves the switch to end here.
  return physics_internal::MakeShape<btCapsuleShape>(partOfBody, radius, straight);
}

}  // namespace engine
