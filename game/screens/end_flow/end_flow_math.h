#pragma once
// The end-of-level flow's arithmetic. Every conversion to a whole number of
// money saturates at the ends of its type: a huge carried wealth or factor
// never wraps into a negative or garbage figure.

#include <cstdint>

namespace EndFlowMath {

/// The value rounded half to even, held at the int64 range; NaN gives 0.
std::int64_t RoundMoney(double value);
/// a * b held at the int range.
int MultiplyEarnings(int earnings, int factor);
/// A level's earnings: the carried wealth rounded half to even, times tokens + 1.
int Earnings(float wealth, int tokens);
/// Seconds the banking count takes: 0.4 for no earnings, 1.4 from 400 up.
float CountDuration(int earnings);
/// Whether the bonus-level offer follows the level just played. A frequency of 0
/// takes the distance from the first bonus level as the remainder, so the offer
/// then comes at the first bonus level only.
bool BonusOfferDue(int currentLevel, int firstBonusLevel, int frequency);
/// from + (to - from) * t for money: from at t <= 0, exactly to at t >= 1, and
/// every value in between exact to the unit (no float or double rounding of the ends).
std::int64_t LerpMoney(std::int64_t from, std::int64_t to, float t);

}  // namespace EndFlowMath
