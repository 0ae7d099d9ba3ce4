#pragma once
// MinMax: a float range, authored in data (stock percentage ranges) or built at
// run time. min <= max is not enforced.

#include <span>
#include <string>

#include "engine/scene/reflection.h"

namespace PelkoBase {

struct MinMax {
  static void Describe(engine::TypeBuilder<MinMax>& t) {
    t.Field<&MinMax::min>("min");
    t.Field<&MinMax::max>("max");
  }

  MinMax() = default;
  MinMax(float minimum, float maximum) : min(minimum), max(maximum) {}
  /// The smallest and largest of the values; for none, min is the largest finite
  /// float and max its negative (so min > max).
  explicit MinMax(std::span<const float> values);

  /// Moves both bounds by amount; returns this range.
  MinMax& Offset(float amount);
  /// Widens the range by amount, half on each side; returns this range.
  MinMax& Expand(float amount);

  /// Uniform in [min, max] from the global generator (one draw).
  float GetRandomValue() const;
  /// Both bounds included.
  bool Contains(float value) const { return min <= value && value <= max; }
  /// Not clamped.
  float Lerp(float t) const { return min + (max - min) * t; }
  /// Clamped to [0, 1]; 0 when min == max.
  float InverseLerp(float value) const;
  float Clamp(float value) const;
  /// "min - max" in shortest decimal text.
  std::string ToString() const;

  bool operator==(const MinMax&) const = default;

  float min = 0.0f;
  float max = 0.0f;
};

}  // namespace PelkoBase
