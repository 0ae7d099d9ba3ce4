/*
 * Turns a JSON number into an integer inside the caller's range. ReadSavedInteger first finds the
 * nearest int64 for the stored kind of number, then clamps it, and warns when either step is seen
 * to change the value. The range must have min no greater than max, as std::clamp requires.
 */
#include "engine/device/saved_integer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {
namespace {

// 2^63: the first double past the int64 range; -2^63 is its lowest value and exact.
constexpr double INT64_END = 9223372036854775808.0;

// The bounds are tested before the cast because converting a double outside the int64 range is
// undefined.
std::int64_t NearestInt64(double value) {
  const double rounded = std::nearbyint(value);  // the default rounding mode: half to even
  if (rounded >= INT64_END) return INT64_MAX;
  if (rounded <= -INT64_END) return INT64_MIN;
  return static_cast<std::int64_t>(rounded);
}

}  // namespace

std::optional<std::int64_t> ReadSavedInteger(const nlohmann::json& value, std::int64_t min, std::int64_t max,
                                             std::string_view what) {
  std::int64_t nearest = 0;
  bool exact = true;
  // nlohmann counts unsigned numbers as integers too, so this test has to come first; otherwise
  // 18446744073709551615 would be read as -1.
  if (value.is_number_unsigned()) {
    const auto stored = value.get<std::uint64_t>();
    exact = stored <= static_cast<std::uint64_t>(INT64_MAX);
    nearest = exact ? static_cast<std::int64_t>(stored) : INT64_MAX;
  } else if (value.is_number_integer()) {
    nearest = value.get<std::int64_t>();
  } else if (value.is_number_float() && !std::isnan(value.get<double>())) {
    const double stored = value.get<double>();
    // 2.5 becomes 2, which differs from the stored value and so warns; 3.0 becomes 3.
    nearest = NearestInt64(stored);
    exact = static_cast<double>(nearest) == stored;
  } else {
    return std::nullopt;
  }
  const std::int64_t clamped = std::clamp(nearest, min, max);
  if (!exact || clamped != nearest) {
    Log::Warning("{} {} is not an integer from {} to {}; using {}", what, value.dump(), min, max, clamped);
  }
  return clamped;
}

}  // namespace engine
