#include "game/screens/end_flow/end_flow_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/framework/utils/saturating_math.h"

namespace EndFlowMath {

namespace {
// 2^63 as a double: the first value above the int64 range.
constexpr double INT64_END = 9223372036854775808.0;
constexpr float COUNT_BASE = 0.4f;
constexpr float COUNT_FULL_AT = 400.0f;
}  // namespace

// NaN has to go first, since it fails both range checks and its cast would be undefined. The upper
// check uses >= because 2^63 itself does not fit, the lower one < because -2^63 does. 2.5 gives 2
// and 3.5 gives 4.
std::int64_t RoundMoney(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(value);  // the default rounding mode: half to even
  if (rounded >= INT64_END) return std::numeric_limits<std::int64_t>::max();
  if (rounded < -INT64_END) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(rounded);
}

int MultiplyEarnings(int earnings, int factor) { return ClampToInt(static_cast<std::int64_t>(earnings) * factor); }

int Earnings(float wealth, int tokens) {
  const int factor = ClampToInt(static_cast<std::int64_t>(tokens) + 1);
  return MultiplyEarnings(ClampToInt(RoundMoney(wealth)), factor);
}

// 100 earnings take 0.4 + 0.25 = 0.65 seconds; a negative figure takes 0.4.
float CountDuration(int earnings) {
  return COUNT_BASE + std::clamp(static_cast<float>(earnings) / COUNT_FULL_AT, 0.0f, 1.0f);
}

// With a first bonus level of 5 and a frequency of 3 the offer is due at levels 5, 8 and 11. The
// test for 0 also avoids a division by zero.
bool BonusOfferDue(int currentLevel, int firstBonusLevel, int frequency) {
  if (currentLevel < firstBonusLevel) return false;
  const std::int64_t distance = static_cast<std::int64_t>(currentLevel) - firstBonusLevel;
  return (frequency == 0 ? distance : distance % frequency) == 0;
}

// Going from 100 to 40 at t = 0.5, the distance is 60 and the step 30, which gives 70. The min
// keeps a step that was rounded up from passing the target.
std::int64_t LerpMoney(std::int64_t from, std::int64_t to, float t) {
  if (t <= 0.0f) return from;
  if (t >= 1.0f) return to;
  // The step is taken on the distance, which fits unsigned 64 bits for any two int64 values.
  const bool up = to >= from;
  const std::uint64_t distance = up ? static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from)
                                    : static_cast<std::uint64_t>(from) - static_cast<std::uint64_t>(to);
  const auto step = static_cast<std::uint64_t>(static_cast<long double>(distance) * t);
  const std::uint64_t start = static_cast<std::uint64_t>(from);
  return static_cast<std::int64_t>(up ? start + std::min(step, distance) : start - std::min(step, distance));
}

}  // namespace EndFlowMath
