/*
 * Links a collider component to its proxy in the physics world. Enabling and disabling add and
 * remove it, setters mark the proxy dirty, and Bounds flushes those pending changes before reading
 * the shape's box.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/part_shape.h"
#include "engine/physics/internal/proxies.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/runtime.h"

namespace engine {

void Collider::Describe(TypeBuilder<Collider>& t) {
  t.Field<&Collider::isTrigger_>("isTrigger");
  t.Field<&Collider::center_>("center");
}

void Collider::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetCenter(Vec3 center) {
  center_ = center;
  ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
  // The search starts at the collider's own object, so the nearest usable body wins; a disabled
  // one is passed over and the search goes on upwards.
  for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      auto* body = dynamic_cast<Rigidbody*>(component.get());
      if (body && body->IsAlive() && body->IsActiveAndEnabled()) return body;
    }
  }
  return nullptr;
}

engine::Bounds Collider::Bounds() const {
  if (proxy_) PhysicsWorld::Of(GetRuntime()).FlushChanges();
  if (!proxy_ || !proxy_->shape) {
    const Vec3 position = GetTransform().Position();
    return engine::Bounds::FromMinMax(position, position);
  }
  // A collider with its own collision object has its own world pose. A part of a compound has
  // none, so its pose is the body's pose times the part's place in it.
  const btTransform pose =
      proxy_->object ? proxy_->object->getWorldTransform() : proxy_->body->body->getWorldTransform() * proxy_->partPose;
  btVector3 min, max;
  proxy_->shape->getAabb(pose, min, max);
  // Parts are padded in the compound; the padding is taken off each side again to report the real
  // size.
  const float padding = proxy_->object ? 0.0f : physics_internal::kPartPadding;
  return engine::Bounds::FromMinMax(physics_internal::FromBt(min) + padding, physics_internal::FromBt(max) - padding);
}

void Collider::OnEnable() { PhysicsWorld::Of(GetRuntime()).AddCollider(*this); }

void Collider::OnDisable() {
  if (PhysicsWorld* world = GetRuntime().FindService<PhysicsWorld>()) world->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
  // Without a proxy there is nothing to rebuild.
  if (proxy_) PhysicsWorld::Of(GetRuntime()).MarkDirty(*proxy_);
}

}  // namespace engine
