/*
 * Range arithmetic is checked on hand-picked values, with most weight on the edges: both bounds,
 * empty ranges, reversed ranges and an empty list of values. The random draw is checked against a
 * second generator with the same seed instead of fixed numbers.
 */
#include "game/framework/utils/min_max.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

#include "engine/scene/runtime.h"
#include "tests/support/case_names.h"

namespace {

using PelkoBase::MinMax;

struct InverseLerpCase {
  MinMax range;
  float value;
  float expected;
};

// The cases have no name of their own, and the value alone would not show which range it was tried
// on, so all three inputs are printed.
void PrintTo(const InverseLerpCase& c, std::ostream* out) {
  *out << c.value << "_in_" << c.range.min << "_to_" << c.range.max;
}

class FrameworkMinMaxInverseLerp : public testing::TestWithParam<InverseLerpCase> {};

// A range such as 3 to 3 has width 0 and nothing to divide by, so the answer is 0 on either side
// of it. A reversed range still works: 2 in 10 to 0 is (2 - 10) / (0 - 10) = 0.8.
TEST_P(FrameworkMinMaxInverseLerp, IsClampedAndZeroOnAnEmptyRange) {
  EXPECT_FLOAT_EQ(GetParam().range.InverseLerp(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameworkMinMaxInverseLerp,
                         testing::Values(InverseLerpCase{{0, 10}, 5, 0.5f}, InverseLerpCase{{0, 10}, -5, 0.0f},
                                         InverseLerpCase{{0, 10}, 15, 1.0f}, InverseLerpCase{{3, 3}, 3, 0.0f},
                                         InverseLerpCase{{3, 3}, -100, 0.0f}, InverseLerpCase{{3, 3}, 100, 0.0f},
                                         InverseLerpCase{{10, 0}, 2, 0.8f}),
                         test_support::PrintedName());

TEST(FrameworkMinMax, ContainsBothBoundsAndClampPinsToThem) {
  const MinMax range(-2, 4);
  EXPECT_TRUE(range.Contains(-2));
  EXPECT_TRUE(range.Contains(4));
  EXPECT_FALSE(range.Contains(4.0001f));
  EXPECT_FLOAT_EQ(range.Clamp(-3), -2);
  EXPECT_FLOAT_EQ(range.Clamp(9), 4);
  EXPECT_FLOAT_EQ(range.Clamp(1), 1);
  // -2 + 1.5 * 6 = 7, which lies beyond the upper bound of 4.
  EXPECT_FLOAT_EQ(range.Lerp(1.5f), 7);  // not clamped
}

TEST(FrameworkMinMax, FromValuesTakesTheExtremesAndAnEmptyListIsInverted) {
  const std::vector<float> values{3, -1, 2};
  EXPECT_EQ(MinMax(values), MinMax(-1, 3));

  // With min above max no number lies inside, so an empty list cannot be mistaken for a range
  // around 0.
  const MinMax empty{std::span<const float>{}};
  EXPECT_GT(empty.min, empty.max);
  EXPECT_EQ(empty.min, std::numeric_limits<float>::max());
  EXPECT_EQ(empty.max, -std::numeric_limits<float>::max());
}

TEST(FrameworkMinMax, OffsetAndExpandChangeTheRecordItself) {
  MinMax range(1, 3);
  // Offset moves 1 to 3 onto 3 to 5; Expand then adds 2 to the whole width, 1 at each end, giving
  // 2 to 6. The chain changes the same record because Offset hands it back.
  range.Offset(2).Expand(2);
  EXPECT_EQ(range, MinMax(2, 6));
}

TEST(FrameworkMinMax, ToStringJoinsTheShortestDecimals) {
  EXPECT_EQ(MinMax(1.5f, 2).ToString(), "1.5 - 2");
  EXPECT_EQ(MinMax(-0.25f, 100).ToString(), "-0.25 - 100");
}

TEST(FrameworkMinMax, GetRandomValueIsOneDrawOfTheGlobalGenerator) {
  engine::Runtime runtime;
  runtime.GetRandom().Seed(11);
  engine::Random twin(11);
  const MinMax range(-20, 30);
  // Repeating the draw matters: a hidden extra draw would put the two generators out of step from
  // the second pass on.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(range.GetRandomValue(), twin.Range(-20.0f, 30.0f));
}

}  // namespace
