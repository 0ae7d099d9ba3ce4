#pragma once
// LaunchDays: the meta-systems kit's day counter, kept in the preference
// "DayManager_FirstLaunch_Time" as the tick count (100-nanosecond steps since
// 0001-01-01) of a local midnight, written as a decimal string. Main records
// the first launch at start-up; the retention milestones and the debug
// console read it.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/device/preference_store.h"

class LaunchDays {
 public:
  static constexpr const char* FIRST_LAUNCH_KEY = "DayManager_FirstLaunch_Time";

  /// Ticks of the midnight that starts the given local date.
  static std::int64_t MidnightTicks(std::chrono::year_month_day date);
  /// The stored first-launch ticks; none when absent or not a decimal number.
  static std::optional<std::int64_t> FirstLaunchTicks(const engine::PreferenceStore& store);
  /// Stores today's midnight as the first launch when none (or no number) is stored, and saves the store.
  static void RecordFirstLaunch(engine::PreferenceStore& store, std::chrono::year_month_day today);
  /// Whole days from the first launch's date to today; 0 when nothing is stored.
  static int ElapsedDays(const engine::PreferenceStore& store, std::chrono::year_month_day today);
  /// Moves the first launch back so that ElapsedDays reads one more day, and saves the store.
  static void SimulateEndOfDay(engine::PreferenceStore& store, std::chrono::year_month_day today);
};
