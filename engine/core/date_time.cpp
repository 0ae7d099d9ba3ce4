/*
 * Turns an instant and its offset into local calendar fields and ISO 8601 text, reads that text
 * back, and takes the current instant from the system clock. Local time is utc plus utcOffset kept
 * in the same chrono type, so the calendar types can split it; parsing subtracts the offset again.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <ctime>

namespace engine {

using namespace std::chrono;

// floor rounds toward the past, so an instant before 1970 still falls on its own day.
year_month_day DateTime::LocalDate() const { return year_month_day{floor<days>(utc + utcOffset)}; }

std::string DateTime::ToIso8601() const {
  const auto local = utc + utcOffset;
  const auto day = floor<days>(local);
  const year_month_day ymd{day};
  const hh_mm_ss<milliseconds> tod{local - day};
  const int offset = static_cast<int>(utcOffset.count());
  // The sign is printed separately, so -90 minutes comes out as -01:30.
  const int absOffset = offset < 0 ? -offset : offset;
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}{}{:02}:{:02}", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), tod.hours().count(),
                     tod.minutes().count(), tod.seconds().count(), tod.subseconds().count(), offset < 0 ? '-' : '+',
                     absOffset / 60, absOffset % 60);
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  int y, mo, d, h, mi, s;
  int consumed = 0;
  const std::string owned(text);
  // %n stores how many characters were read without adding to the count of 6; parsing goes on from
  // there.
  if (std::sscanf(owned.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &consumed) != 6) {
    return std::nullopt;
  }
  std::string_view rest = text.substr(static_cast<std::size_t>(consumed));
  int millis = 0;
  if (!rest.empty() && rest.front() == '.') {
    rest.remove_prefix(1);
    int digits = 0;
    while (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') {
      if (digits < 3) millis = millis * 10 + (rest.front() - '0');
      ++digits;
      rest.remove_prefix(1);
    }
    if (digits == 0) return std::nullopt;
    // Pads a short fraction to milliseconds: .5 reads as 5, then 50, then 500.
    for (int i = digits; i < 3; ++i) millis *= 10;
  }
  int offsetMinutes = 0;
  if (rest == "Z") {
    offsetMinutes = 0;
  } else if (rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') && rest[3] == ':') {
    int oh, om;
    if (std::sscanf(std::string(rest.substr(1)).c_str(), "%2d:%2d", &oh, &om) != 2) return std::nullopt;
    offsetMinutes = (oh * 60 + om) * (rest[0] == '-' ? -1 : 1);
  } else {
    return std::nullopt;
  }
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // Second 60, a leap second, is let through and carries into the next minute in the sum below.
  if (!ymd.ok() || h > 23 || mi > 59 || s > 60) return std::nullopt;
  const auto local = sys_days{ymd} + hours{h} + minutes{mi} + seconds{s} + milliseconds{millis};
  DateTime result;
  result.utcOffset = minutes{offsetMinutes};
  result.utc = local - result.utcOffset;
  return result;
}

DateTime SystemDeviceClock::Now() const {
  DateTime now;
  now.utc = time_point_cast<milliseconds>(system_clock::now());
  const std::time_t t = system_clock::to_time_t(now.utc);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_gmtoff is in seconds east of UTC, so 3600 gives 60.
  now.utcOffset = minutes{local.tm_gmtoff / 60};
  return now;
}

}  // namespace engine
