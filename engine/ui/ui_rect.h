#pragma once
// An axis-aligned rectangle in some 2D space of the UI (canvas units or pixels).

#include "engine/core/math.h"

namespace engine {

struct UiRect {
  Vec2 min{0.0f};
  Vec2 size{0.0f};

  static UiRect FromMinMax(Vec2 min, Vec2 max) { return {min, max - min}; }

  Vec2 Max() const { return min + size; }
  Vec2 Center() const { return min + size * 0.5f; }
  /// Edges included.
  bool Contains(Vec2 point) const {
    const Vec2 max = Max();
    return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
  }
  /// The overlap; a zero-size rectangle when they do not overlap.
  UiRect Intersect(const UiRect& other) const {
    const Vec2 lo = glm::max(min, other.min);
    const Vec2 hi = glm::max(lo, glm::min(Max(), other.Max()));
    return FromMinMax(lo, hi);
  }
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace engine
