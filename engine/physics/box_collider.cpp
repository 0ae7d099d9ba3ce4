#include "engine/physics/box_collider.h"

// Emitting the padded box's vtable compiles Bullet's inline btBoxShape::getPlane, whose
// switch without a default trips GCC's uninitialised-value analysis. Clang has no such
// check and would warn of an unknown one.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#include "engine/physics/internal/box_margin.h"
#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/part_shape.h"

namespace engine {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
  t.Base<Collider>();
  t.Field<&BoxCollider::size_>("size");
}

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vec3 scale, bool partOfBody) const {
  auto shape =
      physics_internal::MakeShape<btBoxShape>(partOfBody, physics_internal::ToBt(glm::abs(size_ * scale) * 0.5f));
  physics_internal::FitBoxMargin(*shape);
  return shape;
}

}  // namespace engine
