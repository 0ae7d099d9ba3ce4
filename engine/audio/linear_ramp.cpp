/*
 * Starts and advances a linear ramp, with from and to as its ends and elapsed as its clock.
 */
#include "engine/audio/linear_ramp.h"

#include <algorithm>

#include "engine/audio/volume.h"

namespace engine {

void LinearRamp::Start(float target, float seconds) {
  from = value;
  to = ClampVolume(target);
  elapsed = 0.0f;
  duration = seconds > 0.0f ? seconds : 0.0f;
  if (duration == 0.0f) value = to;
}

void LinearRamp::Step(float seconds) {
  if (duration <= 0.0f) return;
  elapsed += std::max(seconds, 0.0f);
  const float t = std::min(elapsed / duration, 1.0f);
  // From 1 to 0 over 2 seconds, value is 0.75 after 0.5 seconds.
  value = from + (to - from) * t;
  if (t >= 1.0f) duration = 0.0f;
}

}  // namespace engine
