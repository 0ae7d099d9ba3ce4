/*
 * Converts the percent to world units, adds the distance, then wraps or clamps the result and
 * converts it back.
 */
#include "engine/splines/spline_travel.h"

#include <algorithm>
#include <cmath>

namespace engine {

TravelResult TravelAlong(double from, double delta, double length, double low, double high, bool loop) {
  TravelResult result;
  // std::clamp would let NaN through, so it becomes 0 first.
  result.percent = std::clamp(std::isnan(from) ? 0.0 : from, low, high);
  if (!std::isfinite(delta)) delta = 0.0;
  if (length <= 0.0) {
    result.hitEnd = true;
    return result;
  }
  const double start = result.percent * length;
  if (loop) {
    const double end = start + delta;
    double wrapped = std::fmod(end, length);
    // fmod keeps the sign of end: with length 10, start 1 and delta -3 give -2, then 8, so percent
    // 0.8.
    if (wrapped < 0.0) wrapped += length;
    result.percent = wrapped / length;
    result.moved = static_cast<float>(std::abs(delta));
    // Landing exactly on length counts as wrapped, since percent then reads 0.
    result.wrapped = end < 0.0 || end >= length;
    return result;
  }
  const double lowDistance = low * length;
  const double highDistance = high * length;
  const double end = std::clamp(start + delta, lowDistance, highDistance);
  result.percent = end / length;
  result.moved = static_cast<float>(std::abs(end - start));
  // A zero delta counts as forward, so it reports an end only at high.
  result.hitEnd = delta >= 0.0 ? end >= highDistance : end <= lowDistance;
  // Land exactly on the bound so that callers may compare percents with it.
  if (end >= highDistance) result.percent = high;
  if (end <= lowDistance) result.percent = low;
  return result;
}

}  // namespace engine
