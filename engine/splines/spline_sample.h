#pragma once
// One evaluated place on a spline, in world space.

#include <cmath>

#include "engine/core/math.h"

namespace engine {

struct SplineSample {
  Vec3 position{0.0f};
  /// Unit direction of travel towards percent 1.
  Vec3 forward = kForward;
  /// Unit up direction, at right angles to forward.
  Vec3 up = kUp;
  Color color{1.0f};
  float size = 1.0f;
  /// Where the sample lies, 0..1 uniformly in arc length.
  double percent = 0.0;

  /// Unit direction to the right of travel (cross of up and forward).
  Vec3 Right() const;
  /// Rotation whose forward axis is forward and whose up axis is up.
  Quat Rotation() const;

  /// The sample a fraction t (0..1) of the way from a to b. Inline: it is the
  /// hot path of every spline query.
  static SplineSample Lerp(const SplineSample& a, const SplineSample& b, float t);
};

namespace detail {
/// 1 / sqrt(squared) for a squared length near 1, as blends of neighbouring
/// unit vectors are: a short series there (relative error below 3e-6), the
/// exact root elsewhere. Keeps square roots off the hot path of queries.
inline float InverseLength(float squared) {
  const float y = 1.0f - squared;
  if (y > -0.02f && y < 0.02f) return 1.0f + y * (0.5f + 0.375f * y);
  return 1.0f / std::sqrt(squared);
}
}  // namespace detail

inline SplineSample SplineSample::Lerp(const SplineSample& a, const SplineSample& b, float t) {
  constexpr float MIN_SQUARED = 1e-12f;
  SplineSample s;
  s.position = a.position + (b.position - a.position) * t;
  // Directions are blended and normalised; where they cancel out (a cusp), a's are kept.
  const Vec3 forward = a.forward + (b.forward - a.forward) * t;
  const float forwardSquared = glm::dot(forward, forward);
  if (forwardSquared > MIN_SQUARED) {
    s.forward = forward * detail::InverseLength(forwardSquared);
    const Vec3 up = a.up + (b.up - a.up) * t;
    const Vec3 square = up - s.forward * glm::dot(up, s.forward);
    const float upSquared = glm::dot(square, square);
    s.up = upSquared > MIN_SQUARED ? square * detail::InverseLength(upSquared) : a.up;
  } else {
    s.forward = a.forward;
    s.up = a.up;
  }
  s.color = a.color + (b.color - a.color) * t;
  s.size = a.size + (b.size - a.size) * t;
  s.percent = a.percent + (b.percent - a.percent) * static_cast<double>(t);
  return s;
}

}  // namespace engine
