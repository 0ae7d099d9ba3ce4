// Known values of the subtractive generator, computed from its definition by an
// independent model (wrapping 32-bit arithmetic throughout).

#include "game/framework/utils/seeded_random.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <vector>

#include "game/framework/utils/system_random_extensions.h"
#include "tests/support/case_names.h"
#include "tests/support/log_capture.h"

namespace {

using PelkoBase::SeededRandom;

struct SeedCase {
  int seed;
  std::vector<int> firstValues;
};

void PrintTo(const SeedCase& c, std::ostream* out) { *out << "seed_" << c.seed; }

class FrameworkSeededRandomSequence : public testing::TestWithParam<SeedCase> {};

// Whole sequences are compared, as a wrong set-up need not show at once: the row for INT_MAX
// differs from that for seed 0 only in the third value, 1649316172 against 1649316166. INT_MIN has
// no positive counterpart in an int and shares the row of INT_MAX.
TEST_P(FrameworkSeededRandomSequence, NextGivesTheKnownSequence) {
  SeededRandom random(GetParam().seed);
  std::vector<int> values;
  for (std::size_t i = 0; i < GetParam().firstValues.size(); ++i) values.push_back(random.Next());
  EXPECT_EQ(values, GetParam().firstValues);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FrameworkSeededRandomSequence,
                         testing::Values(SeedCase{0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
                                         SeedCase{42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
                                         SeedCase{1, {534011718, 237820880, 1002897798, 1657007234, 1412011072}},
                                         // A negative seed counts as its magnitude.
                                         SeedCase{-1, {534011718, 237820880, 1002897798, 1657007234, 1412011072}},
                                         // The largest seeds overflow the set-up arithmetic, which must wrap.
                                         SeedCase{INT_MAX, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
                                         SeedCase{INT_MIN, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
                                         SeedCase{147, {1122628120, 2039813424, 1115096538, 2006333815, 1233593848}}),
                         test_support::PrintedName());

TEST(FrameworkSeededRandom, RangesMapTheSameSamples) {
  SeededRandom bounded(42);
  std::vector<int> underTen;
  // The first sample scaled to 0..1 is about 0.668, and times 10 its whole part is 6; the second,
  // about 0.141, gives 1.
  for (int i = 0; i < 8; ++i) underTen.push_back(bounded.Next(10));
  EXPECT_EQ(underTen, (std::vector<int>{6, 1, 1, 5, 1, 2, 7, 5}));

  SeededRandom ranged(42);
  std::vector<int> aroundZero;
  for (int i = 0; i < 8; ++i) aroundZero.push_back(ranged.Next(-5, 5));
  // Each value is the one from Next(10) minus 5. The fraction is dropped before the lower bound is
  // added: 1.41 becomes 1, then -4, whereas cutting 1.41 - 5 = -3.59 toward zero would give -3.
  EXPECT_EQ(aroundZero, (std::vector<int>{1, -4, -4, 0, -4, -3, 2, 0}));

  SeededRandom percent(0);
  std::vector<int> underHundred;
  for (int i = 0; i < 8; ++i) underHundred.push_back(percent.Next(0, 100));
  EXPECT_EQ(underHundred, (std::vector<int>{72, 81, 76, 55, 20, 55, 90, 44}));
}

// The width is 2^32 - 1, more than an int or a single sample can cover. The first draw uses up two
// samples, so the second value comes from the third sample, 269548474, here with a negative sign,
// and the third value from the fifth, 361709742.
TEST(FrameworkSeededRandom, ARangeWiderThanTheIntRangeTakesTwoSamplesPerDraw) {
  SeededRandom random(42);
  std::vector<int> values;
  for (int i = 0; i < 4; ++i) values.push_back(random.Next(INT_MIN, INT_MAX));
  EXPECT_EQ(values, (std::vector<int>{1434747709, -269548476, -361709744, 1555655116}));
}

// The first value of Next for this seed, 1434747710, divided by 2147483647 gives 0.668...; Sample
// continues the same sequence with its third value.
TEST(FrameworkSeededRandom, NextDoubleIsTheSampleScaledToOne) {
  SeededRandom random(42);
  EXPECT_DOUBLE_EQ(random.NextDouble(), 0.6681064659115423);
  EXPECT_DOUBLE_EQ(random.NextDouble(), 0.14090729837348093);
  EXPECT_DOUBLE_EQ(random.Sample(), 0.12551828945312568);
}

TEST(FrameworkSeededRandom, AnEmptyRangeGivesItsBoundAfterOneDraw) {
  SeededRandom random(42);
  // The result is known without a sample, yet one is spent, so later values move on by one just as
  // after a normal range.
  EXPECT_EQ(random.Next(5, 5), 5);
  EXPECT_EQ(random.Next(), 302596119);  // the second value of the sequence
}

// A reversed range gives its first bound and a negative maximum gives 0. Unlike the empty range,
// neither touches the generator, so the next value is still the first of the sequence.
TEST(FrameworkSeededRandom, ReversedOrNegativeBoundsWarnAndDrawNothing) {
  SeededRandom random(42);
  EXPECT_EQ(random.Next(7, 3), 7);
  EXPECT_EQ(random.Next(-4), 0);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning, "SeededRandom::Next"), 2);
  EXPECT_EQ(random.Next(), 1434747710);
}

TEST(FrameworkSystemRandomExtensions, FloatsAndSignsTakeOneDoubleEach) {
  namespace Ext = PelkoBase::SystemRandomExtensions;
  SeededRandom random(3);  // doubles 0.2935..., 0.6975..., 0.8649..., 0.1984...
  EXPECT_FLOAT_EQ(Ext::NextFloat(random), 0.2935192125353586f);
  // 10 + 0.6975812 * (20 - 10) = 16.975812.
  EXPECT_FLOAT_EQ(Ext::NextFloat(random, 10, 20), 16.975812f);
  // The third double, about 0.865, lies above one half and gives +1; the fourth, about 0.198,
  // gives -1.
  EXPECT_EQ(Ext::NextSign(random), 1.0f);
  EXPECT_EQ(Ext::NextSignAsInt(random), -1);
}

}  // namespace
