/*
 * Builds rotations from angles or directions and recovers Euler angles from them, with degrees at
 * the interface and radians inside.
 */
#include "engine/core/math.h"

#include <cmath>

namespace engine {

Quat EulerDegrees(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat qx = glm::angleAxis(r.x, kRight);
  const Quat qy = glm::angleAxis(r.y, kUp);
  const Quat qz = glm::angleAxis(r.z, kForward);
  return qy * qx * qz;
}

Vec3 ToEulerDegrees(Quat q) {
  // Inverse of y * x * z: pitch from the forward axis' height, yaw and roll from the rest.
  const Mat3 m = glm::mat3_cast(glm::normalize(q));
  // GLM indexes columns first, so m[2] is the rotated forward axis and its y component is minus
  // the sine of the pitch.
  const float sinX = -m[2][1];
  float x, y, z;
  if (std::abs(sinX) < 0.99999f) {
    x = std::asin(sinX);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near 90 degrees of pitch, yaw and roll turn about the same axis, so yaw takes the whole turn
    // and roll is set to 0.
    x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  Vec3 degrees = glm::degrees(Vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    // Negative angles wrap upward: -30 comes back as 330.
    if (degrees[i] < 0.0f) degrees[i] += 360.0f;
  }
  return degrees;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const float length = glm::length(forward);
  if (length < 1e-6f) return IdentityQuat();
  const Vec3 f = forward / length;
  Vec3 right = glm::cross(up, f);
  // When up is parallel to forward their cross product vanishes, so another axis that is not
  // parallel replaces it.
  if (glm::length(right) < 1e-6f) right = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
  right = glm::normalize(right);
  const Vec3 u = glm::cross(f, right);
  return glm::quat_cast(Mat3(right, u, f));
}

Quat AngleAxis(float angleDegrees, Vec3 axis) {
  const float length = glm::length(axis);
  if (length < 1e-6f) return IdentityQuat();
  return glm::angleAxis(glm::radians(angleDegrees), axis / length);
}

}  // namespace engine
