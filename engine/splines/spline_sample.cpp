/*
 * Derives a sample's right axis and rotation from forward and up, with kRight standing in when the
 * two are nearly parallel.
 */
#include "engine/splines/spline_sample.h"

namespace engine {
Vec3 SplineSample::Right() const {
  const Vec3 right = glm::cross(up, forward);
  const float length = glm::length(right);
  return length > 1e-6f ? right / length : kRight;
}

Quat SplineSample::Rotation() const { return LookRotation(forward, up); }

}  // namespace engine
