/*
 * Checks that a time span is cut into whole hours, minutes and seconds, that parts equal to zero
 * are left out of the text, and that the separator and units can be replaced.
 */
#include "game/meta/city/time_formatter.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using PelkoBase::Meta::TimeFormatter;
using PelkoBase::Meta::TimeSpan;
using namespace std::chrono_literals;

TEST(TimeFormatter, WritesTheComponentsThatAreNotZero) {
  const TimeFormatter formatter;
  // Milliseconds are dropped, not rounded: 1s + 999ms gives "1s". Spans under a second, zero and
  // negative ones give an empty text.
  const struct {
    TimeSpan span;
    const char* text;
  } cases[] = {
      {2h + 5s, "2h 5s"}, {3h + 20s, "3h 20s"}, {11h + 59min + 59s, "11h 59min 59s"},
      {45min, "45min"},   {1s + 999ms, "1s"},   {400ms, ""},
      {TimeSpan(0), ""},  {-5min, ""},          {30h + 1min, "30h 1min"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatter.Format(c.span), c.text) << c.span.count();
}

TEST(TimeFormatter, TakesItsSeparatorAndUnits) {
  const TimeFormatter formatter{.separator = ":", .hoursUnit = " hours", .minutesUnit = "m", .secondsUnit = ""};
  EXPECT_EQ(formatter.Format(TimeSpan(2h + 3min + 4s)), "2 hours:3m:4");
}

TEST(TimeFormatter, SplitsIntoWholeComponents) {
  // Hours do not wrap into days, so 26h stays 26.
  const auto parts = TimeFormatter::Split(TimeSpan(26h + 7min + 8s + 900ms));
  EXPECT_EQ(parts.hours, 26);
  EXPECT_EQ(parts.minutes, 7);
  EXPECT_EQ(parts.seconds, 8);
  EXPECT_TRUE(TimeFormatter::Split(TimeSpan(400ms)).IsZero());
}

}  // namespace
