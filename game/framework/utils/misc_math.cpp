#include "game/framework/utils/misc_math.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"

namespace PelkoBase::MiscMath {
namespace {

// rounded: the rounded quotient, a whole number (or not finite).
int MultipleOfStep(float rounded, int step, const char* operation, float f) {
  if (step == 0) {
    engine::Log::Warning("MiscMath::{}({}, 0): a step of 0 gives 0", operation, f);
    return 0;
  }
  if (std::isnan(rounded)) {
    engine::Log::Warning("MiscMath::{}({}, {}): not a number, gives 0", operation, f, step);
    return 0;
  }
  // Beyond 2^31 in size the quotient alone is out of range; below it the product fits 64 bits.
  const bool negative = (rounded < 0.0f) != (step < 0);
  const bool inRange = std::fabs(rounded) <= 2147483648.0f;
  const std::int64_t product = inRange ? static_cast<std::int64_t>(rounded) * step : 0;
  if (!inRange || product < std::numeric_limits<int>::min() || product > std::numeric_limits<int>::max()) {
    const int saturated = negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    engine::Log::Warning("MiscMath::{}({}, {}) is outside the int range; gives {}", operation, f, step, saturated);
    return saturated;
  }
  return static_cast<int>(product);
}

}  // namespace

engine::Quat LookRotation2D(engine::Vec2 direction) {
  return engine::LookRotation(engine::kForward, engine::Vec3(direction.x, direction.y, 0.0f));
}

float GetShortAngle(float angle) { return angle > 180.0f ? angle - 360.0f : angle; }

float RoundHalfToEven(float q) {
  if (!std::isfinite(q)) return q;
  const float whole = std::trunc(q);
  // Exact: the whole part shares the quotient's exponent range. Comparing the
  // fraction (instead of flooring q + 0.5) keeps 0.49999997 from rounding up.
  const float fraction = std::fabs(q - whole);
  const float away = q < 0.0f ? whole - 1.0f : whole + 1.0f;
  if (fraction > 0.5f) return away;
  if (fraction < 0.5f) return whole;
  return std::fmod(whole, 2.0f) == 0.0f ? whole : away;
}

float RoundTo(float f, float roundTo) { return RoundHalfToEven(f / roundTo) * roundTo; }
float FloorTo(float f, float floorTo) { return std::floor(f / floorTo) * floorTo; }
float CeilTo(float f, float ceilTo) { return std::ceil(f / ceilTo) * ceilTo; }

int RoundToInt(float f, int roundTo) {
  return MultipleOfStep(RoundHalfToEven(f / static_cast<float>(roundTo)), roundTo, "RoundToInt", f);
}

int FloorToInt(float f, int floorTo) {
  return MultipleOfStep(std::floor(f / static_cast<float>(floorTo)), floorTo, "FloorToInt", f);
}

int CeilToInt(float f, int ceilTo) {
  return MultipleOfStep(std::ceil(f / static_cast<float>(ceilTo)), ceilTo, "CeilToInt", f);
}

}  // namespace PelkoBase::MiscMath
