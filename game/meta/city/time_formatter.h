#pragma once
// TimeFormatter: a time span as "2h 5s": each of its whole hours, minutes and
// seconds that is not zero, the number directly followed by its unit, joined
// by the separator; "" when all three are zero. Hours are the span's total
// hours, so a span over a day reads "30h" rather than losing the day.

#include <chrono>
#include <cstdint>
#include <string>

namespace PelkoBase::Meta {

/// 100-nanosecond ticks, the unit the claim timer keeps.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

struct TimeParts {
  std::int64_t hours = 0;  // total hours
  int minutes = 0;
  int seconds = 0;  // whole seconds; a fraction is dropped

  bool IsZero() const { return hours == 0 && minutes == 0 && seconds == 0; }
};

struct TimeFormatter {
  /// A negative span counts as zero.
  static TimeParts Split(TimeSpan span);
  std::string Format(TimeSpan span) const;

  std::string separator = " ";
  std::string hoursUnit = "h";
  std::string minutesUnit = "min";
  std::string secondsUnit = "s";
};

}  // namespace PelkoBase::Meta
