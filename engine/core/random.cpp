/*
 * Expands one seed into two state words, then steps them with xorshift128+ to feed the integer and
 * float draws.
 */
#include "engine/core/random.h"

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  state_[0] = SplitMix(seed);
  // SplitMix advances seed by reference, so this word differs from the first and the state cannot
  // be all zero, where xorshift would stick.
  state_[1] = SplitMix(seed);
}

std::uint64_t Random::NextBits() {
  // xorshift128+
  std::uint64_t s1 = state_[0];
  const std::uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return state_[1] + s0;
}

int Random::Range(int min, int max) {
  // An empty range consumes no draw, so later results are unaffected.
  if (max <= min) return min;
  // Widened to 64 bits because max - min can overflow an int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Multiply-shift on the top 32 bits: unbiased enough for gameplay, exact across platforms.
  const std::uint64_t draw = ((NextBits() >> 32) * span) >> 32;
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw));
}

float Random::Value() {
  // 24 random bits over [0, 2^24]: both 0 and 1 can come out.
  const std::uint64_t bits = NextBits() >> 40;
  // The top value moves up to 2^24, so the division can give exactly 1.
  const std::uint64_t draw = bits == 0xFFFFFF ? 0x1000000 : bits;
  return static_cast<float>(draw) / static_cast<float>(0x1000000);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
