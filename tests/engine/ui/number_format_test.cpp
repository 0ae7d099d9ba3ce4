/*
 * Checks money shortening and digit grouping through tables of inputs and exact output strings.
 * The tables fix the rounding rule, the suffix steps and the results for negative, non-finite and
 * huge input.
 */
#include "engine/ui/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(UiNumberFormat, AbbreviatedMoney) {
  struct Case {
    double amount;
    const char* expected;
  };
  // Below 1000 the amount is rounded to a whole number; above, it is cut to a tenth, so 3450000
  // gives 3.4M. Past T there is no further suffix, and 1e300 stops at a ceiling of 1.8e19.
  const Case cases[] = {
      {0, "0"},
      {7.4, "7"},
      {12.5, "12"},  // half to even
      {13.5, "14"},
      {999, "999"},
      {999.5, "1K"},  // rounds to 1000 first
      {1000, "1K"},
      {1250, "1.2K"},
      {1999, "1.9K"},  // truncated: never more than is held
      {2300, "2.3K"},  // exact tenths, no 2.2999...
      {10050, "10K"},
      {999999, "999.9K"},
      {1000000, "1M"},
      {3450000, "3.4M"},
      {2500000000.0, "2.5B"},
      {7.1e12, "7.1T"},
      {1.5e15, "1500T"},
      {-1250, "-1.2K"},
      {-0.4, "0"},
      {std::nan(""), "0"},
      {std::numeric_limits<double>::infinity(), "0"},
      {1e300, "18000000T"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::FormatAbbreviated(c.amount), c.expected) << c.amount;
}

TEST(UiNumberFormat, GroupedDigits) {
  struct Case {
    std::int64_t value;
    const char* expected;
  };
  // The smallest int64 has no positive counterpart in that type, so its digits cannot come from
  // plain negation.
  const Case cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {1234567, "1,234,567"},
      {-1000, "-1,000"},
      {-999, "-999"},
      {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::FormatGrouped(c.value), c.expected) << c.value;
}

}  // namespace
