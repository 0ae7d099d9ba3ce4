#pragma once

#include "engine/core/bounds.h"
#include "engine/core/math.h"
#include "game/framework/utils/rect.h"

namespace PelkoBase::RectExtensions {

/// Each coordinate raised to the rectangle's min on its axis, then lowered to its max.
engine::Vec2 Clamp(const Rect& rect, engine::Vec2 position);
/// Grown by amount on every side.
Rect Expand(const Rect& rect, float amount);
/// Moved by amount, size kept.
Rect Translate(const Rect& rect, engine::Vec2 amount);

}  // namespace PelkoBase::RectExtensions

namespace PelkoBase::BoundsExtensions {

/// The ground-plane footprint: from (min.x, min.z) to (max.x, max.z).
Rect RectXZ(const engine::Bounds& bounds);

}  // namespace PelkoBase::BoundsExtensions
