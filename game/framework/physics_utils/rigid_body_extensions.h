#pragma once
// One-line operations on rigid bodies.

#include "engine/core/math.h"
#include "engine/physics/rigidbody.h"

namespace PelkoBase::RigidBodyExtensions {

/// velocity <- velocity x (1 - drag x fixed physics step), axis by axis.
void ApplyDrag(engine::Rigidbody& body, engine::Vec3 drag);

}  // namespace PelkoBase::RigidBodyExtensions
