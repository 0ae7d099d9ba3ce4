// The day counter kept as the first launch's midnight in ticks.

#include "game/app/save/launch_days.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono;

// A day is 86,400 seconds of 10,000,000 ticks each, which gives 864,000,000,000. The first of
// January 2000 lies 730,119 days after the start of year one, hence the last value.
TEST(LaunchDays, MidnightTicksCountHundredNanosecondStepsFromYearOne) {
  const std::pair<year_month_day, std::int64_t> cases[] = {
      {year{1} / January / 1, 0},
      {year{1} / January / 2, 864'000'000'000},
      {year{2000} / January / 1, 630'822'816'000'000'000},
  };
  for (const auto& [date, ticks] : cases) EXPECT_EQ(LaunchDays::MidnightTicks(date), ticks) << int(date.year());
}

TEST(LaunchDays, EachSimulatedDayEndAddsOneElapsedDayAndIsSaved) {
  test_support::TempDir folder;
  const year_month_day today = year{2026} / March / 14;
  {
    engine::PreferenceStore store(folder / "preferences.json");
    EXPECT_EQ(LaunchDays::ElapsedDays(store, today), 0) << "nothing stored yet";
    // The end of a day is simulated by moving the stored first launch back one day, while the date
    // passed in stays the same. With nothing stored it counts from today, so March 14 becomes
    // March 13, and the second call makes it March 12.
    LaunchDays::SimulateEndOfDay(store, today);
    EXPECT_EQ(store.GetString(LaunchDays::FIRST_LAUNCH_KEY),
              std::to_string(LaunchDays::MidnightTicks(year{2026} / March / 13)));
    LaunchDays::SimulateEndOfDay(store, today);
    EXPECT_EQ(LaunchDays::ElapsedDays(store, today), 2);
  }
  // The first store is already destroyed here, so the value can only come from the file. March 20
  // minus the stored March 12 gives the 8 days below.
  const engine::PreferenceStore reread(folder / "preferences.json");
  EXPECT_EQ(LaunchDays::ElapsedDays(reread, today), 2);
  EXPECT_EQ(LaunchDays::ElapsedDays(reread, year{2026} / March / 20), 8);
}

// The whole text must be a number: "12x" is rejected and not read as 12. An unreadable value gives
// no ticks and zero elapsed days.
TEST(LaunchDays, AnUnreadableStoredValueCountsAsNoLaunchYet) {
  test_support::TempDir folder;
  engine::PreferenceStore store(folder / "preferences.json");
  for (const char* text : {"", "12x", "soon"}) {
    store.SetString(LaunchDays::FIRST_LAUNCH_KEY, text);
    EXPECT_FALSE(LaunchDays::FirstLaunchTicks(store)) << text;
    EXPECT_EQ(LaunchDays::ElapsedDays(store, year{2026} / March / 14), 0) << text;
  }
}

TEST(LaunchDays, TheFirstLaunchIsRecordedOnceAndKeptAcrossLaunches) {
  test_support::TempDir folder;
  {
    engine::PreferenceStore store(folder / "preferences.json");
    LaunchDays::RecordFirstLaunch(store, year{2026} / March / 14);
  }
  engine::PreferenceStore store(folder / "preferences.json");
  // Recording again must leave a readable date alone. March 22 minus March 14 is 8; overwriting
  // the date would give 0.
  LaunchDays::RecordFirstLaunch(store, year{2026} / March / 22);
  EXPECT_EQ(LaunchDays::ElapsedDays(store, year{2026} / March / 22), 8) << "the later launch keeps the first date";

  store.SetString(LaunchDays::FIRST_LAUNCH_KEY, "soon");
  LaunchDays::RecordFirstLaunch(store, year{2026} / March / 22);
  EXPECT_EQ(LaunchDays::ElapsedDays(store, year{2026} / March / 22), 0) << "an unreadable value starts again today";
}

}  // namespace
