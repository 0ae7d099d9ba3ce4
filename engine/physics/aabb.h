#pragma once
// An axis-aligned box in world space.

#include "engine/core/math.h"

namespace engine {

struct Aabb {
  Vec3 min{0.0f};
  Vec3 max{0.0f};

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
};

}  // namespace engine
