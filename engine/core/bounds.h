#pragma once
// An axis-aligned box. A default box is empty; the first point added sets it.

#include "engine/core/math.h"

namespace engine {

struct Bounds {
  Vec3 min{0.0f};
  Vec3 max{0.0f};
  bool empty = true;

  /// The box from min to max.
  static Bounds FromMinMax(Vec3 min, Vec3 max) { return {min, max, false}; }

  void Add(Vec3 point) {
    if (empty) {
      min = max = point;
      empty = false;
      return;
    }
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
};

}  // namespace engine
