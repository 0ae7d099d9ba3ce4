/*
 * Advances a critically damped spring by one step, using a polynomial approximation of exponential
 * decay instead of calling exp.
 */
#include "engine/core/damped_smoothing.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  const float originalTarget = target;
  float change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  // Limits the distance the spring sees, which bounds its speed; an infinite maxSpeed leaves
  // change untouched.
  change = std::clamp(change, -maxChange, maxChange);
  target = current - change;

  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;

  // Moving from 0 to 10, an output of 10.2 makes both sides true, so it snaps to 10 and stops.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {  // would pass the target
    output = originalTarget;
    velocity = 0.0f;
  }
  return output;
}

}  // namespace engine
