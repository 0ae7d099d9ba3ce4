#pragma once
// The device's local clock, injectable so headless runs and tests fix "now".

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An instant with the UTC offset of the device at that instant.
struct DateTime {
  std::chrono::sys_time<std::chrono::milliseconds> utc{};
  std::chrono::minutes utcOffset{0};

  /// The local wall-clock date of the instant (for calendar-day rules).
  std::chrono::year_month_day LocalDate() const;
  /// ISO 8601 with milliseconds and offset, e.g. "2026-12-27T14:05:00.000+01:00".
  std::string ToIso8601() const;
  /// Parses ToIso8601's form (a trailing "Z" means offset 0; milliseconds optional).
  static std::optional<DateTime> ParseIso8601(std::string_view text);

  friend bool operator==(const DateTime& a, const DateTime& b) { return a.utc == b.utc; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.utc <=> b.utc; }
};

class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual DateTime Now() const = 0;
};

/// The machine's clock and time zone.
class SystemDeviceClock final : public DeviceClock {
 public:
  DateTime Now() const override;
};

/// A clock that starts at a given instant and moves only when told to.
class ManualDeviceClock final : public DeviceClock {
 public:
  explicit ManualDeviceClock(DateTime start) : now_(start) {}
  DateTime Now() const override { return now_; }
  void Set(DateTime now) { now_ = now; }
  void Advance(std::chrono::milliseconds by) { now_.utc += by; }

 private:
  DateTime now_;
};

}  // namespace engine
