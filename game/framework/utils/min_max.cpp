/*
 * Builds, adjusts and queries a float range; the adjusting methods return the range itself so that
 * calls can be chained.
 */
#include "game/framework/utils/min_max.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "game/framework/utils/global_random.h"

namespace PelkoBase {

// Starting from the opposite extremes lets the first finite value replace both bounds.
MinMax::MinMax(std::span<const float> values)
    : min(std::numeric_limits<float>::max()), max(-std::numeric_limits<float>::max()) {
  for (const float value : values) {
    min = std::min(min, value);
    max = std::max(max, value);
  }
}

MinMax& MinMax::Offset(float amount) {
  min += amount;
  max += amount;
  return *this;
}

MinMax& MinMax::Expand(float amount) {
  min -= amount / 2.0f;
  max += amount / 2.0f;
  return *this;
}

float MinMax::GetRandomValue() const { return GlobalRandom().Range(min, max); }

float MinMax::InverseLerp(float value) const {
  // Equal bounds would divide by zero below.
  if (min == max) return 0.0f;
  return std::clamp((value - min) / (max - min), 0.0f, 1.0f);
}

// Plain comparisons stay defined for min > max, which std::clamp does not allow; the min test then
// wins.
float MinMax::Clamp(float value) const {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

std::string MinMax::ToString() const { return fmt::format("{} - {}", min, max); }

}  // namespace PelkoBase
