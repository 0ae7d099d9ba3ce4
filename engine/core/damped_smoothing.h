#pragma once
// Damped smoothing: the critically damped spring step that moves a value toward
// a target over roughly smoothTime seconds, keeping its velocity between calls
// so that successive steps stay smooth.

#include <limits>

namespace engine {

/// One step of deltaTime seconds from current toward target; velocity is the
/// caller's state (0 to start) and is updated. The step never overshoots the
/// target. maxSpeed limits the speed (infinity: unbounded). A deltaTime of 0 or
/// less, or a non-finite one, takes no step and leaves velocity alone (time
/// scale 0 holds the value still). A smoothTime below 0.0001 s is taken as 0.0001 s.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace engine
