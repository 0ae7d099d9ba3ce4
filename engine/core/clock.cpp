/*
 * Turns real frame lengths into game time and whole fixed steps. BeginFrame fills the accumulator
 * that TakeFixedSteps drains, so it must run first in a frame.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

void Clock::BeginFrame(double realDelta) {
  if (!std::isfinite(realDelta) || realDelta < 0.0) realDelta = 0.0;
  ++frameCount_;
  realDeltaTime_ = static_cast<float>(realDelta);
  realTime_ += realDelta;
  // The cap applies before the scale: a 0.5 s frame at scale 2 with a 0.25 s cap advances game
  // time by 0.5 s.
  const double capped = std::min(realDelta, static_cast<double>(maximumDeltaTime_));
  const double scaled = capped * timeScale_;
  deltaTime_ = static_cast<float>(scaled);
  time_ += scaled;
  fixedAccumulator_ += scaled;
}

void Clock::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0.0f) {
    Log::Warning("Time scale {} refused", scale);
    return;
  }
  timeScale_ = scale;
}

void Clock::SetFixedDeltaTime(float seconds) {
  if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
    Log::Warning("Fixed step {} refused", seconds);
    return;
  }
  fixedDeltaTime_ = seconds;
}

int Clock::TakeFixedSteps(int maxSteps) {
  // A small tolerance keeps a 1/60 frame from missing its 1/60 step to rounding.
  const double step = fixedDeltaTime_;
  int steps = static_cast<int>(std::floor((fixedAccumulator_ + 1e-9) / step));
  if (steps > maxSteps) {
    steps = maxSteps;
    // Drops the fraction too: 0.1 s of backlog at 0.02 s steps with maxSteps 3 runs three and
    // forgets the rest.
    fixedAccumulator_ = 0.0;
  } else {
    fixedAccumulator_ = std::max(0.0, fixedAccumulator_ - steps * step);
  }
  return steps;
}

}  // namespace engine
