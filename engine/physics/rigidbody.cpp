/*
 * Keeps a body's settings in plain fields and passes changes on to the physics world while proxy_
 * is set. Without a proxy, setters just store their values, and velocities wait in velocity_ and
 * angularVelocity_. With one, velocities are read from and written to the Bullet body directly,
 * while mass, gravity, kinematic, constraint and collision changes go through SettingsChanged.
 * Enabling and disabling the component adds it to the world and removes it.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/proxies.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/runtime.h"

namespace engine {

using physics_internal::FromBt;
using physics_internal::ToBt;

void Rigidbody::Describe(TypeBuilder<Rigidbody>& t) {
  t.Field<&Rigidbody::mass_>("mass").Range(1.0e-6, 1.0e9);
  t.Field<&Rigidbody::drag_>("drag").Range(0.0, 1.0e9);
  t.Field<&Rigidbody::angularDrag_>("angularDrag").Range(0.0, 1.0e9);
  t.Field<&Rigidbody::useGravity_>("useGravity");
  t.Field<&Rigidbody::isKinematic_>("isKinematic");
  t.Field<&Rigidbody::detectCollisions_>("detectCollisions");
  t.Field<&Rigidbody::constraints_>("constraints");
}

void Rigidbody::SetMass(float mass) {
  // Written as a negated test so that NaN, which fails every comparison, is refused too. Infinity
  // passes the first test and needs the second.
  if (!(mass > 0.0f) || !std::isfinite(mass)) {
    Log::Error("Rigidbody on \"{}\": mass {} refused", Owner().Name(), mass);
    return;
  }
  mass_ = mass;
  SettingsChanged(false);
}

void Rigidbody::SetDrag(float drag) {
  if (!(drag >= 0.0f)) {
    Log::Error("Rigidbody on \"{}\": drag {} refused", Owner().Name(), drag);
    return;
  }
  // No SettingsChanged here: PhysicsWorld::SyncFromTransforms reads drag_ at each step.
  drag_ = drag;
}

void Rigidbody::SetAngularDrag(float drag) {
  if (!(drag >= 0.0f)) {
    Log::Error("Rigidbody on \"{}\": angular drag {} refused", Owner().Name(), drag);
    return;
  }
  angularDrag_ = drag;
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  SettingsChanged(false);
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  SettingsChanged(false);
}

void Rigidbody::SetDetectCollisions(bool detect) {
  if (detectCollisions_ == detect) return;
  detectCollisions_ = detect;
  SettingsChanged(true);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  SettingsChanged(false);
}

Vec3 Rigidbody::Velocity() const { return proxy_ ? FromBt(proxy_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(Vec3 velocity) {
  if (!proxy_) {
    velocity_ = velocity;
    return;
  }
  // A kinematic body's velocity comes from its transform's motion, so a value set here is dropped.
  // Without a proxy it is stored even for a kinematic body.
  if (isKinematic_) return;
  proxy_->body->setLinearVelocity(ToBt(velocity));
  proxy_->body->activate(true);
}

Vec3 Rigidbody::AngularVelocity() const {
  return proxy_ ? FromBt(proxy_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
  if (!proxy_) {
    angularVelocity_ = velocity;
    return;
  }
  if (isKinematic_) return;
  proxy_->body->setAngularVelocity(ToBt(velocity));
  proxy_->body->activate(true);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (!proxy_ || isKinematic_) return;
  btRigidBody& body = *proxy_->body;
  switch (mode) {
    case ForceMode::Force:
      body.applyCentralForce(ToBt(force));
      break;
    case ForceMode::Acceleration:
      // Bullet divides a force by the mass, so multiplying first cancels it: acceleration 3 on
      // mass 4 gives force 12, and 12 / 4 is 3 again. VelocityChange does the same with an
      // impulse.
      body.applyCentralForce(ToBt(force * mass_));
      break;
    case ForceMode::Impulse:
      body.applyCentralImpulse(ToBt(force));
      break;
    case ForceMode::VelocityChange:
      body.applyCentralImpulse(ToBt(force * mass_));
      break;
  }
  // A sleeping body would not move under the push.
  body.activate(true);
}

void Rigidbody::OnEnable() { PhysicsWorld::Of(GetRuntime()).AddRigidbody(*this); }

void Rigidbody::OnDisable() {
  // The world is looked up as a pointer because it may not exist; then there is nothing to leave.
  if (PhysicsWorld* world = GetRuntime().FindService<PhysicsWorld>()) world->RemoveRigidbody(*this);
}

void Rigidbody::SettingsChanged(bool filterChanged) {
  if (!proxy_) return;
  PhysicsWorld& world = PhysicsWorld::Of(GetRuntime());
  world.ApplyBodySettings(*proxy_);
  // Applying the settings is enough for mass or gravity; a change in what the body collides with
  // also marks it dirty.
  if (filterChanged) world.MarkDirty(*proxy_);
}

}  // namespace engine
