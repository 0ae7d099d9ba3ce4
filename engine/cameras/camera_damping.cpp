/*
 * Turns a damping time and a frame time into a fraction of the remaining gap, then applies it to
 * positions axis by axis and to rotations as heading and pitch. Both go through DampFraction,
 * whose exponential form makes two half steps toward a fixed target cover as much as one whole
 * step.
 */
#include "engine/cameras/camera_damping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// ln(100): the gap shrinks to 1% after `damping` seconds.
constexpr float kDampingRate = 4.6051702f;

struct Direction {
  float heading;  // about +y, radians
  float pitch;    // above the horizontal plane, radians
};

Direction ToDirection(Vec3 forward) {
  // The clamp keeps asin from returning NaN when rounding leaves a unit vector's y slightly beyond
  // 1.
  return {std::atan2(forward.x, forward.z), std::asin(std::clamp(forward.y, -1.0f, 1.0f))};
}

Vec3 FromDirection(Direction d) {
  return {std::cos(d.pitch) * std::sin(d.heading), std::sin(d.pitch), std::cos(d.pitch) * std::cos(d.heading)};
}

bool TakesStep(float deltaTime) { return std::isfinite(deltaTime) && deltaTime > 0.0f; }

// Brings a heading difference into -π..π so the turn takes the short way: 350 degrees becomes -10.
float WrapAngle(float radians) {
  constexpr float kPi = std::numbers::pi_v<float>;
  return std::remainder(radians, 2.0f * kPi);
}

}  // namespace

float DampFraction(float damping, float deltaTime) {
  // Tested before damping, so a stopped clock holds even a rigid axis still. With damping 1 and a
  // step of 0.5 s the result is 0.9; a second such step brings the total to 0.99.
  if (!TakesStep(deltaTime)) return 0.0f;
  if (!(damping > 0.0f)) return 1.0f;
  return 1.0f - std::exp(-kDampingRate * deltaTime / damping);
}

Vec3 DampPosition(Vec3 from, Vec3 to, Quat frame, Vec3 damping, float deltaTime) {
  const Vec3 gap = glm::inverse(frame) * (to - from);
  const Vec3 step{gap.x * DampFraction(damping.x, deltaTime), gap.y * DampFraction(damping.y, deltaTime),
                  gap.z * DampFraction(damping.z, deltaTime)};
  return from + frame * step;
}

Quat DampRotation(Quat from, Quat to, Vec3 up, float headingDamping, float pitchDamping, float deltaTime) {
  if (!TakesStep(deltaTime)) return from;
  // Work in a frame whose +y is the world up.
  const Quat toUpFrame = glm::rotation(glm::normalize(up), kUp);
  const Direction a = ToDirection(toUpFrame * (from * kForward));
  const Direction b = ToDirection(toUpFrame * (to * kForward));
  const Direction d{a.heading + WrapAngle(b.heading - a.heading) * DampFraction(headingDamping, deltaTime),
                    a.pitch + (b.pitch - a.pitch) * DampFraction(pitchDamping, deltaTime)};
  return LookRotation(glm::inverse(toUpFrame) * FromDirection(d), up);
}

}  // namespace engine
