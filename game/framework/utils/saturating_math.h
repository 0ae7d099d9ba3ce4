#pragma once
// Money arithmetic held at the ends of its type: a saved cash or net worth may
// come back from disk at an end of the range, and the next coin must not wrap it.

#include <algorithm>
#include <cstdint>
#include <limits>

/// a + b, or the nearer end of the int64 range when the sum does not fit.
inline std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

/// The value held at the int range.
inline int ClampToInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
