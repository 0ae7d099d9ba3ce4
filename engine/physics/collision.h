#pragma once
// What a solid contact tells the components of each side (Component::OnCollisionEnter,
// Stay and Exit). Everything here is valid for the duration of the call only.

#include <span>

#include "engine/core/math.h"

namespace engine {

class Collider;
class Rigidbody;

struct ContactPoint {
  Vec3 point{0.0f};         // midway between the two surfaces
  Vec3 normal{0.0f};        // unit, pointing from the other collider towards this one
  float separation = 0.0f;  // negative while the surfaces overlap
};

struct Collision {
  Collider* collider = nullptr;            // the other collider
  Rigidbody* rigidbody = nullptr;          // the other collider's rigid body; nullptr for a static collider
  std::span<const ContactPoint> contacts;  // empty on exit
  Vec3 relativeVelocity{0.0f};             // the other body's velocity minus this one's
};

}  // namespace engine
