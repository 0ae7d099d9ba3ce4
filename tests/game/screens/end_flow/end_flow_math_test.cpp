// The end-of-level flow's numbers: earnings, the count's duration, the
// bonus-level offer's schedule and the money conversions, which saturate.

#include "game/screens/end_flow/end_flow_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/framework/utils/saturating_math.h"

namespace {

// Runs tables of inputs through the end-flow number functions and compares the results with fixed
// expectations, with no scene or runtime behind them. The rows mix ordinary values with edges
// where rounding, overflow, NaN or a zero divisor would show. The tests share only the limits
// below, so their order does not matter.
constexpr int INT_MAX_ = std::numeric_limits<int>::max();
constexpr std::int64_t INT64_MAX_ = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t INT64_MIN_ = std::numeric_limits<std::int64_t>::min();

TEST(EndFlowEarnings, RoundTheWealthHalfToEvenThenMultiplyByTokensPlusOne) {
  struct Case {
    float wealth;
    int tokens;
    int earnings;
  };
  // Rounding comes before the multiplication: 12.5 with one token is 12 x 2 = 24, where
  // multiplying first would give 25. With INT_MAX_ tokens, adding the one must not overflow.
  for (const Case& c : {Case{0.0f, 0, 0}, Case{12.5f, 0, 12}, Case{13.5f, 0, 14}, Case{12.5f, 1, 24},
                        Case{100.4f, 5, 600}, Case{1e12f, 0, INT_MAX_}, Case{3e9f, 1, INT_MAX_},
                        Case{1000.0f, INT_MAX_, INT_MAX_}, Case{std::nanf(""), 3, 0}}) {
    SCOPED_TRACE(testing::Message() << c.wealth << " x" << c.tokens);
    EXPECT_EQ(EndFlowMath::Earnings(c.wealth, c.tokens), c.earnings);
  }
}

TEST(EndFlowEarnings, AFactorHoldsTheProductAtTheIntRange) {
  EXPECT_EQ(EndFlowMath::MultiplyEarnings(600, 3), 1800);
  // Half the range plus one, doubled, is 2^31, one past the int maximum.
  EXPECT_EQ(EndFlowMath::MultiplyEarnings(INT_MAX_ / 2 + 1, 2), INT_MAX_);
  EXPECT_EQ(EndFlowMath::MultiplyEarnings(1 << 20, 1 << 20), INT_MAX_);
}

TEST(EndFlowCount, TakesFourTenthsPlusOneSecondPerFourHundredEarningsUpToOne) {
  struct Case {
    int earnings;
    float seconds;
  };
  // 200 earnings take 0.4 + 200 / 400 = 0.9 s; negative earnings do not shorten the count below
  // 0.4 s.
  for (const Case& c :
       {Case{0, 0.4f}, Case{200, 0.9f}, Case{400, 1.4f}, Case{100000, 1.4f}, Case{INT_MAX_, 1.4f}, Case{-50, 0.4f}}) {
    EXPECT_FLOAT_EQ(EndFlowMath::CountDuration(c.earnings), c.seconds) << c.earnings;
  }
}

TEST(EndFlowBonusOffer, FollowsTheFirstBonusLevelAndEveryFrequencyLevelsAfter) {
  struct Case {
    int frequency;
    int level;
    bool due;
  };
  // Frequency 0 offers level 5 once and must not divide by zero; frequency 5 gives 5, 10, 15.
  for (const Case& c : {Case{0, 4, false}, Case{0, 5, true}, Case{0, 6, false}, Case{0, 10, false}, Case{1, 4, false},
                        Case{1, 5, true}, Case{1, 6, true}, Case{1, 17, true}, Case{5, 4, false}, Case{5, 5, true},
                        Case{5, 6, false}, Case{5, 9, false}, Case{5, 10, true}, Case{5, 15, true}}) {
    SCOPED_TRACE(testing::Message() << "frequency " << c.frequency << ", level " << c.level);
    EXPECT_EQ(EndFlowMath::BonusOfferDue(c.level, 5, c.frequency), c.due);
  }
}

TEST(EndFlowMoney, RoundsHalfToEvenAndSaturatesAtTheInt64Range) {
  struct Case {
    double value;
    std::int64_t money;
  };
  // 16777217 is 2^24 + 1, which a float cannot hold; 9223372036854775808.0 is 2^63, one past the
  // largest int64, where a plain cast is undefined.
  for (const Case& c : {Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{16777217.0, 16777217},
                        Case{2147483653.0, 2147483653LL}, Case{1e30, INT64_MAX_}, Case{-1e30, INT64_MIN_},
                        Case{9223372036854775808.0, INT64_MAX_}, Case{std::nan(""), 0}}) {
    EXPECT_EQ(EndFlowMath::RoundMoney(c.value), c.money) << c.value;
  }
  EXPECT_EQ(ClampToInt(INT64_MAX_), INT_MAX_);
  EXPECT_EQ(ClampToInt(INT64_MIN_), std::numeric_limits<int>::min());
}

// Counts run between whole amounts that a float or a double could not hold exactly.
TEST(EndFlowMoney, ALerpStartsAndEndsExactlyAndStaysBetween) {
  struct Case {
    std::int64_t from, to;
  };
  // Between INT64_MIN_ and INT64_MAX_ the difference itself does not fit an int64.
  for (const Case& c : {Case{0, 400}, Case{400, 0}, Case{(1LL << 53) + 1, (1LL << 53) + 7},
                        Case{INT64_MAX_ - 5, INT64_MAX_}, Case{INT64_MIN_, INT64_MAX_}, Case{INT64_MAX_, INT64_MIN_}}) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    EXPECT_EQ(EndFlowMath::LerpMoney(c.from, c.to, 0.0f), c.from);
    EXPECT_EQ(EndFlowMath::LerpMoney(c.from, c.to, 1.0f), c.to);
    std::int64_t previous = c.from;
    for (float t : {0.1f, 0.25f, 0.5f, 0.75f, 0.999f}) {
      const std::int64_t value = EndFlowMath::LerpMoney(c.from, c.to, t);
      // Equal neighbours pass, since a range of a few units can round two steps to the same
      // amount.
      EXPECT_TRUE(c.from <= c.to ? previous <= value && value <= c.to : previous >= value && value >= c.to) << t;
      previous = value;
    }
  }
  // Pins the midpoint, as a jump from one end to the other would also pass the checks above.
  EXPECT_EQ(EndFlowMath::LerpMoney(0, 400, 0.5f), 200);
}

}  // namespace
