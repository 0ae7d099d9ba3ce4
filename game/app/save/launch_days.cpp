/*
 * Turns calendar dates into midnight tick counts and keeps the first launch as one such count in
 * the preference store. Both writers and the day count read it through FirstLaunchTicks, so text
 * that does not parse counts as no first launch.
 */
#include "game/app/save/launch_days.h"

#include <charconv>

namespace {

constexpr std::int64_t TICKS_PER_DAY = 864'000'000'000;
constexpr std::chrono::sys_days YEAR_ONE{std::chrono::year{1} / std::chrono::January / 1};

}  // namespace

std::int64_t LaunchDays::MidnightTicks(std::chrono::year_month_day date) {
  return (std::chrono::sys_days{date} - YEAR_ONE).count() * TICKS_PER_DAY;
}

std::optional<std::int64_t> LaunchDays::FirstLaunchTicks(const engine::PreferenceStore& store) {
  if (!store.HasKey(FIRST_LAUNCH_KEY)) return std::nullopt;
  const std::string text = store.GetString(FIRST_LAUNCH_KEY);
  std::int64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // from_chars stops at the first character it cannot use, so the end check is what rejects text
  // such as "12x".
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return ticks;
}

int LaunchDays::ElapsedDays(const engine::PreferenceStore& store, std::chrono::year_month_day today) {
  const std::optional<std::int64_t> first = FirstLaunchTicks(store);
  if (!first) return 0;
  // Division truncates towards zero; the correction rounds down, so tick -1 falls on day -1 and
  // not on day 0.
  const std::int64_t firstDay = *first / TICKS_PER_DAY - (*first % TICKS_PER_DAY < 0 ? 1 : 0);
  const std::int64_t todayDay = MidnightTicks(today) / TICKS_PER_DAY;
  return static_cast<int>(todayDay - firstDay);
}

void LaunchDays::RecordFirstLaunch(engine::PreferenceStore& store, std::chrono::year_month_day today) {
  if (FirstLaunchTicks(store)) return;
  store.SetString(FIRST_LAUNCH_KEY, std::to_string(MidnightTicks(today)));
  store.Save();
}

void LaunchDays::SimulateEndOfDay(engine::PreferenceStore& store, std::chrono::year_month_day today) {
  const std::int64_t elapsed = ElapsedDays(store, today);
  // With 3 days elapsed this stores today minus 4 days; with nothing stored it stores yesterday.
  store.SetString(FIRST_LAUNCH_KEY, std::to_string(MidnightTicks(today) - (elapsed + 1) * TICKS_PER_DAY));
  store.Save();
}
