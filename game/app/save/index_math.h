#pragma once
// Index arithmetic for saved indexes, which may come back from disk negative
// or out of range.

#include <cstdint>

/// index modulo count as a value in 0 .. count - 1 (also for negative index). count must be positive.
inline int WrapIndex(std::int64_t index, int count) {
  const std::int64_t r = index % count;
  return static_cast<int>(r < 0 ? r + count : r);
}
