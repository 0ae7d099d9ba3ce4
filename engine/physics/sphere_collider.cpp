/*
 * Stores a radius and turns it into a Bullet sphere on request, telling the base class through
 * ShapeChanged when the radius changes.
 */
#include "engine/physics/sphere_collider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/internal/part_shape.h"
#include "engine/scene/scene_object.h"

namespace engine {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& t) {
  t.Base<Collider>();
  t.Field<&SphereCollider::radius_>("radius").Range(0.0, 1.0e6);
}

void SphereCollider::SetRadius(float radius) {
  // The negated test also refuses NaN; zero is accepted.
  if (!(radius >= 0.0f)) {
    Log::Error("SphereCollider on \"{}\": radius {} refused", Owner().Name(), radius);
    return;
  }
  radius_ = radius;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vec3 scale, bool partOfBody) const {
  // Mirrored axes count by size: radius 0.5 under scale (1, -3, 2) gives 1.5.
  const Vec3 size = glm::abs(scale);
  return physics_internal::MakeShape<btSphereShape>(partOfBody, radius_ * std::max({size.x, size.y, size.z}));
}

}  // namespace engine
