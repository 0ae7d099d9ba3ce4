/*
 * Feeds parsed JSON values to ReadSavedInteger and checks both the result and the captured log.
 * Numbers run through a table of ranges and expected results, while values that are not numbers
 * must give no result and leave the log empty. The captured log is shared state, so each iteration
 * clears it before the call it checks.
 */
#include "engine/device/saved_integer.h"

#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "tests/support/log_capture.h"

namespace {

TEST(SavedInteger, NumbersReadAsTheNearestValueInRangeWithAWarningWhenChanged) {
  struct Case {
    const char* text;
    std::int64_t min, max;
    std::int64_t read;
    bool warns;
  };
  // The row 18446744073709551615 is 2^64 - 1, which fits only an unsigned 64-bit integer. It must
  // clamp to INT64_MAX and not wrap round to -1.
  const Case cases[] = {
      {"8", 1, INT_MAX, 8, false},
      {"-5", 1, INT_MAX, 1, true},
      {"0", 1, INT_MAX, 1, true},
      {"1e308", INT64_MIN, INT64_MAX, INT64_MAX, true},
      {"-1e308", INT64_MIN, INT64_MAX, INT64_MIN, true},
      {"18446744073709551615", INT64_MIN, INT64_MAX, INT64_MAX, true},
      {"9223372036854775807", INT64_MIN, INT64_MAX, INT64_MAX, false},
      {"-9223372036854775808", INT64_MIN, INT64_MAX, INT64_MIN, false},
      {"5000000000", INT_MIN, INT_MAX, INT_MAX, true},
      {"12.0", INT_MIN, INT_MAX, 12, false},
      {"2.5", INT_MIN, INT_MAX, 2, true},  // half to even
      {"3.5", INT_MIN, INT_MAX, 4, true},
      {"-2.5", INT_MIN, INT_MAX, -2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    test_support::ClearLog();
    const auto read = engine::ReadSavedInteger(nlohmann::json::parse(c.text), c.min, c.max, "saved level");
    EXPECT_EQ(read, c.read);
    EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning, "saved level"), c.warns ? 1 : 0);
  }
}

TEST(SavedInteger, AValueThatIsNotANumberIsNoneAndLeftToTheCaller) {
  for (const char* text : {R"("eight")", "true", "null", "[1]", R"({"n": 1})"}) {
    SCOPED_TRACE(text);
    test_support::ClearLog();
    EXPECT_FALSE(engine::ReadSavedInteger(nlohmann::json::parse(text), 1, 10, "saved level"));
    EXPECT_TRUE(test_support::CapturedLog().empty());
  }
}

}  // namespace
