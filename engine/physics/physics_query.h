#pragma once
// Types of the physics queries (PhysicsWorld::Raycast and friends).

#include "engine/core/math.h"

namespace engine {

class Collider;

/// Whether a query reports trigger colliders.
enum class QueryTriggers { Ignore, Collide };

/// One hit of a ray or a swept shape. The collider is valid until the end of the
/// frame; keep a Ref<Collider> to hold on to it longer.
struct RaycastHit {
  Vec3 point{0.0f};       // world position of the hit
  Vec3 normal{0.0f};      // surface normal at the hit, pointing back towards the query
  float distance = 0.0f;  // along the query direction from its start; 0 for a shape that starts overlapping
  Collider* collider = nullptr;
};

}  // namespace engine
