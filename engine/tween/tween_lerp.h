#pragma once
// The interpolation of each tweenable value type. Progress may leave 0..1 under
// back and elastic eases; the interpolations extrapolate then.

#include <cmath>
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

inline float TweenLerp(float from, float to, float t) { return from + (to - from) * t; }

/// Integers round half to even, like the rest of the game's rounding.
inline int TweenLerp(int from, int to, float t) {
  return static_cast<int>(std::nearbyint(from + (static_cast<double>(to) - from) * t));
}
inline std::int64_t TweenLerp(std::int64_t from, std::int64_t to, float t) {
  return static_cast<std::int64_t>(std::nearbyint(static_cast<double>(from) + (static_cast<double>(to) - from) * t));
}

inline Vec2 TweenLerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Vec3 TweenLerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
/// Also colours (Color is a Vec4).
inline Vec4 TweenLerp(Vec4 from, Vec4 to, float t) { return from + (to - from) * t; }

/// Spherical, the short way round.
inline Quat TweenLerp(Quat from, Quat to, float t) { return glm::slerp(from, to, t); }

}  // namespace engine
