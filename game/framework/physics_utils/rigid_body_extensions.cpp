/*
 * Scales velocity per axis by one physics step of drag: drag 2 at a step of 0.02 keeps 0.96 of it.
 */
#include "game/framework/physics_utils/rigid_body_extensions.h"

#include "engine/scene/runtime.h"

namespace PelkoBase::RigidBodyExtensions {

void ApplyDrag(engine::Rigidbody& body, engine::Vec3 drag) {
  const float step = body.GetRuntime().GetClock().FixedDeltaTime();
  body.SetVelocity(body.Velocity() * (engine::Vec3(1.0f) - drag * step));
}

}  // namespace PelkoBase::RigidBodyExtensions
