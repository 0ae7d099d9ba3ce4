#pragma once
// Volumes are 0..1 everywhere in the audio kit.

#include <algorithm>
#include <cmath>

namespace engine {

/// value clamped to 0..1; a non-finite value reads as 0 (silence, never noise).
inline float ClampVolume(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

}  // namespace engine
