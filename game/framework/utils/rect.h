#pragma once

#include "engine/core/math.h"

namespace PelkoBase {

/// A 2D rectangle from its corner (x, y) and its size. A negative size puts Max below Min.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  engine::Vec2 Min() const { return {x, y}; }
  engine::Vec2 Max() const { return {x + width, y + height}; }

  bool operator==(const Rect&) const = default;
};

}  // namespace PelkoBase
