// The number a prize label shows, and the factor it gives.

#include "game/screens/end_flow/multipliers/prize_number.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs one table of label texts through both functions: digits are read wherever they stand,
// leading zeros drop out, and a text without digits or with a run too large for an int reads as 0,
// which the factor lifts to 1.
TEST(PrizeNumber, TheFirstRunOfDigitsIsTheNumberAndAFactorIsNeverBelowOne) {
  struct Case {
    std::string text;
    int number;
    int factor;
  };
  const Case cases[] = {
      {"x3", 3, 3},           {"10x", 10, 10}, {"x2 or x5", 2, 2},
      {"X 12 !", 12, 12},     {"x", 0, 1},     {"", 0, 1},
      {"x0", 0, 1},           {"007", 7, 7},   {"2147483647", 2147483647, 2147483647},
      {"x99999999999", 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstNumberIn(c.text), c.number) << c.text;
    EXPECT_EQ(FactorIn(c.text), c.factor) << c.text;
  }
}

}  // namespace
