#pragma once
// The runtime's global generator: a small, fast generator with our own
// mapping to ranges, so the same seed gives the same draws on every platform.

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }

  void Seed(std::uint64_t seed);

  /// Uniform integer in [min, max); min when max <= min.
  int Range(int min, int max);
  /// Uniform float in [min, max], both ends included.
  float Range(float min, float max);
  /// Uniform float in [0, 1], both ends included.
  float Value();

  std::uint64_t NextBits();

 private:
  std::uint64_t state_[2];
};

}  // namespace engine
