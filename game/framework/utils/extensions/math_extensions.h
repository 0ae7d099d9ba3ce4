#pragma once

namespace Utils::Extensions::MathExtensions {

/// from mapped linearly from [fromMin, fromMax] to [toMin, toMax], not clamped.
inline float Remap(float from, float fromMin, float fromMax, float toMin, float toMax) {
  return (from - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
}

}  // namespace Utils::Extensions::MathExtensions
