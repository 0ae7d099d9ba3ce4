#pragma once
// Money arithmetic held at the int64 range: a saved cash or net worth may come
// back from disk at an end of the range, and the next coin must not wrap it.

#include <cstdint>

/// a + b, or the nearer end of the int64 range when the sum does not fit.
inline std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? INT64_MAX : INT64_MIN;
}
