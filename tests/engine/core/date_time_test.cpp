/*
 * Parses ISO 8601 text with an offset, prints it back and reads the calendar day at that offset,
 * then checks that a manual clock moves only by what Advance is given.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(DateTimeTest, RoundTripsThroughIso8601WithOffset) {
  const auto parsed = engine::DateTime::ParseIso8601("2026-12-27T23:30:15.250+01:00");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->utcOffset, minutes{60});
  EXPECT_EQ(parsed->ToIso8601(), "2026-12-27T23:30:15.250+01:00");
  const auto utc = engine::DateTime::ParseIso8601("2026-12-27T22:30:15.250Z");
  ASSERT_TRUE(utc);
  // Equality looks at the instant and not at the offset, which is 60 minutes on one side and 0 on
  // the other.
  EXPECT_EQ(*parsed, *utc);  // the same instant
}

TEST(DateTimeTest, LocalDateFollowsTheOffset) {
  const auto late = engine::DateTime::ParseIso8601("2026-12-27T23:30:00-05:00");
  ASSERT_TRUE(late);
  EXPECT_EQ(late->LocalDate(), year_month_day{year{2026} / 12 / 27});
  engine::DateTime asUtc = *late;
  // 23:30 at -05:00 is 04:30 UTC on the next day. Changing the offset alone keeps the instant but
  // moves the local date.
  asUtc.utcOffset = minutes{0};
  EXPECT_EQ(asUtc.LocalDate(), year_month_day{year{2026} / 12 / 28});
}

TEST(DateTimeTest, RejectsMalformedText) {
  for (const char* text : {"", "2026-13-01T00:00:00Z", "2026-12-27 10:00:00Z", "2026-12-27T10:00:00",
                           "2026-02-30T10:00:00Z", "2026-12-27T10:00:00.Z"}) {
    EXPECT_FALSE(engine::DateTime::ParseIso8601(text)) << text;
  }
}

TEST(DateTimeTest, ManualClockMovesOnlyWhenTold) {
  engine::ManualDeviceClock clock(*engine::DateTime::ParseIso8601("2026-01-01T00:00:00Z"));
  const auto start = clock.Now();
  EXPECT_EQ(clock.Now(), start);
  clock.Advance(hours{25});
  EXPECT_EQ(clock.Now().utc - start.utc, hours{25});
}

}  // namespace
