/*
 * Produces a repeatable number sequence with a subtractive generator. The constructor fills and
 * mixes seedArray, and InternalSample then walks it with two cursors, overwriting one entry per
 * draw. Every public draw goes through InternalSample, so the number and order of calls determine
 * later results.
 */
#include "game/framework/utils/seeded_random.h"

#include <limits>

#include "engine/core/log.h"

namespace PelkoBase {
namespace {

constexpr std::int32_t MBIG = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MSEED = 161803398;

// The algorithm is defined on wrapping 32-bit arithmetic.
std::int32_t Sub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t Add(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

SeededRandom::SeededRandom(int seed) {
  // The smallest int has no positive counterpart, so MBIG replaces it. Seeds 5 and -5 give the
  // same sequence.
  const std::int32_t subtraction = seed == std::numeric_limits<std::int32_t>::min() ? MBIG : (seed < 0 ? -seed : seed);
  std::int32_t mj = MSEED - subtraction;
  seedArray[55] = mj;
  std::int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so i = 1..54 reaches each slot 1..54 once, starting 21, 42, 8.
    // Slot 55 is already set and slot 0 stays out of use.
    const int ii = (21 * i) % 55;
    seedArray[ii] = mk;
    mk = Sub(mj, mk);
    if (mk < 0) mk = Add(mk, MBIG);
    mj = seedArray[ii];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      seedArray[i] = Sub(seedArray[i], seedArray[1 + (i + 30) % 55]);
      if (seedArray[i] < 0) seedArray[i] = Add(seedArray[i], MBIG);
    }
  }
}

int SeededRandom::InternalSample() {
  if (++inext >= 56) inext = 1;
  if (++inextp >= 56) inextp = 1;
  std::int32_t result = Sub(seedArray[inext], seedArray[inextp]);
  // Together with the next line this keeps the result in [0, MBIG), which Sample needs to stay
  // below 1.
  if (result == MBIG) --result;
  if (result < 0) result = Add(result, MBIG);
  seedArray[inext] = result;
  return result;
}

double SeededRandom::Sample() { return InternalSample() * (1.0 / MBIG); }

double SeededRandom::SampleForLargeRange() {
  int result = InternalSample();
  // A second draw supplies the sign, so this path advances the generator twice. The shift and
  // division then map [-(MBIG - 1), MBIG - 1] into [0, 1).
  if (InternalSample() % 2 == 0) result = -result;
  double d = result;
  d += MBIG - 1;
  d /= 2.0 * MBIG - 1.0;
  return d;
}

int SeededRandom::Next() { return InternalSample(); }

int SeededRandom::Next(int maxValue) {
  if (maxValue < 0) {
    engine::Log::Warning("SeededRandom::Next({}): the bound is negative; gives 0", maxValue);
    return 0;
  }
  return static_cast<int>(Sample() * maxValue);
}

int SeededRandom::Next(int minValue, int maxValue) {
  if (minValue > maxValue) {
    engine::Log::Warning("SeededRandom::Next({}, {}): the range is reversed; gives {}", minValue, maxValue, minValue);
    return minValue;
  }
  // Widened to 64 bits because the difference can exceed an int: -2000000000 to 2000000000 spans
  // 4000000000 and takes the large-range path. Equal bounds still consume a draw.
  const std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
  if (range <= MBIG) return static_cast<int>(Sample() * static_cast<double>(range)) + minValue;
  return static_cast<int>(static_cast<std::int64_t>(SampleForLargeRange() * static_cast<double>(range)) + minValue);
}

double SeededRandom::NextDouble() { return Sample(); }

}  // namespace PelkoBase
