/*
 * Clamps, grows and moves rectangles by value, and projects 3D bounds onto the ground plane, where
 * world z becomes the rectangle's y.
 */
#include "game/framework/utils/rect_extensions.h"

namespace PelkoBase {
namespace {

// Tolerates min > max (a rectangle of negative size), where std::clamp would not.
float ClampToAxis(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

}  // namespace

engine::Vec2 RectExtensions::Clamp(const Rect& rect, engine::Vec2 position) {
  const engine::Vec2 min = rect.Min();
  const engine::Vec2 max = rect.Max();
  return {ClampToAxis(position.x, min.x, max.x), ClampToAxis(position.y, min.y, max.y)};
}

Rect RectExtensions::Expand(const Rect& rect, float amount) {
  // The size grows by twice the amount because the corner also moves back by it: {0, 0, 4, 4}
  // expanded by 1 becomes {-1, -1, 6, 6}.
  return {rect.x - amount, rect.y - amount, rect.width + 2.0f * amount, rect.height + 2.0f * amount};
}

Rect RectExtensions::Translate(const Rect& rect, engine::Vec2 amount) {
  return {rect.x + amount.x, rect.y + amount.y, rect.width, rect.height};
}

Rect BoundsExtensions::RectXZ(const engine::Bounds& bounds) {
  return {bounds.min.x, bounds.min.z, bounds.max.x - bounds.min.x, bounds.max.z - bounds.min.z};
}

}  // namespace PelkoBase
