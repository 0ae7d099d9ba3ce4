/*
 * Cuts a tick count down to whole seconds, splits those into hours, minutes and seconds, and joins
 * the non-zero parts into text.
 */
#include "game/meta/city/time_formatter.h"

#include <fmt/format.h>

namespace PelkoBase::Meta {

TimeParts TimeFormatter::Split(TimeSpan span) {
  if (span.count() <= 0) return {};
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
  // 7325 seconds give 2 hours, 122 % 60 = 2 minutes and 5 seconds, so "2h 2min 5s" with the
  // default units.
  return {.hours = seconds / 3600,
          .minutes = static_cast<int>(seconds / 60 % 60),
          .seconds = static_cast<int>(seconds % 60)};
}

std::string TimeFormatter::Format(TimeSpan span) const {
  const TimeParts parts = Split(span);
  std::string text;
  const auto append = [&](std::int64_t value, const std::string& unit) {
    if (value == 0) return;
    // The separator goes in only after an earlier part, so skipped zeros leave no stray one.
    if (!text.empty()) text += separator;
    text += fmt::format("{}{}", value, unit);
  };
  append(parts.hours, hoursUnit);
  append(parts.minutes, minutesUnit);
  append(parts.seconds, secondsUnit);
  return text;
}

}  // namespace PelkoBase::Meta
