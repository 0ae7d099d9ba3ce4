/*
 * Rounding, angle and rotation helpers are checked mostly through tables, one per rule. The
 * integer rounding functions share one case type that carries the function to call, so ordinary
 * steps and extreme input run through the same kind of table. Extreme input must give a defined
 * result plus a warning, and a separate test makes sure that large but valid results cause no
 * warning.
 */
#include "game/framework/utils/misc_math.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>

#include "tests/support/case_names.h"
#include "tests/support/log_capture.h"

namespace {

namespace MiscMath = PelkoBase::MiscMath;

struct RoundCase {
  float q;
  float expected;
};

void PrintTo(const RoundCase& c, std::ostream* out) { *out << std::setprecision(9) << c.q; }

class FrameworkRoundHalfToEven : public testing::TestWithParam<RoundCase> {};

// Exact comparison is fine because each expected value is a whole number that a float holds
// exactly. 2.5 goes down to 2 and 3.5 up to 4; 8388607.5 lies between 8388607 and 8388608 and
// takes the even one.
TEST_P(FrameworkRoundHalfToEven, RoundsHalvesToTheEvenNeighbour) {
  EXPECT_EQ(MiscMath::RoundHalfToEven(GetParam().q), GetParam().expected) << "q = " << GetParam().q;
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameworkRoundHalfToEven,
                         testing::Values(RoundCase{2.5f, 2}, RoundCase{3.5f, 4}, RoundCase{-2.5f, -2},
                                         RoundCase{-3.5f, -4}, RoundCase{0.5f, 0}, RoundCase{1.5f, 2},
                                         RoundCase{2.4f, 2}, RoundCase{2.6f, 3}, RoundCase{-2.6f, -3},
                                         // Just under a half: q + 0.5 would round up to 1 in float arithmetic.
                                         RoundCase{0.49999997f, 0}, RoundCase{-0.49999997f, 0},
                                         RoundCase{2.4999998f, 2}, RoundCase{8388607.5f, 8388608},
                                         RoundCase{16777216.0f, 16777216}),
                         test_support::PrintedName());

// Holds the function under test next to its name, since a function pointer cannot print itself;
// the name also serves to find the function's warning in the log.
struct StepCase {
  int (*round)(float, int);
  const char* name;
  float f;
  int step;
  int expected;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name << "_" << c.f << "_by_" << c.step; }

class FrameworkRoundToStep : public testing::TestWithParam<StepCase> {};

// The quotient is rounded, not the product: 7.5 / 5 = 1.5 becomes 2 and gives 10, while 12.5 / 5 =
// 2.5 also becomes 2 and gives 10 again. CeilToInt(-4.9, 5) has the quotient -0.98, which goes up
// to 0.
TEST_P(FrameworkRoundToStep, GivesTheRoundedQuotientTimesTheStep) {
  EXPECT_EQ(GetParam().round(GetParam().f, GetParam().step), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameworkRoundToStep,
                         testing::Values(StepCase{MiscMath::RoundToInt, "RoundToInt", 7.5f, 5, 10},
                                         StepCase{MiscMath::RoundToInt, "RoundToInt", 12.5f, 5, 10},
                                         StepCase{MiscMath::RoundToInt, "RoundToInt", 17.5f, 5, 20},
                                         StepCase{MiscMath::RoundToInt, "RoundToInt", -7.5f, 5, -10},
                                         StepCase{MiscMath::RoundToInt, "RoundToInt", 1.0f, 3, 0},
                                         StepCase{MiscMath::RoundToInt, "RoundToInt", 2.0f, 3, 3},
                                         StepCase{MiscMath::RoundToInt, "RoundToInt", 1234.0f, 100, 1200},
                                         StepCase{MiscMath::FloorToInt, "FloorToInt", -0.5f, 1, -1},
                                         StepCase{MiscMath::FloorToInt, "FloorToInt", 19.9f, 10, 10},
                                         StepCase{MiscMath::CeilToInt, "CeilToInt", 0.1f, 5, 5},
                                         StepCase{MiscMath::CeilToInt, "CeilToInt", -4.9f, 5, 0}),
                         test_support::PrintedName());

TEST(FrameworkMiscMath, FloatStepsRoundFloorAndCeil) {
  EXPECT_FLOAT_EQ(MiscMath::RoundTo(0.25f, 0.5f), 0.0f);  // quotient 0.5: to even
  EXPECT_FLOAT_EQ(MiscMath::RoundTo(0.75f, 0.5f), 1.0f);  // quotient 1.5: to even
  // 7.9 / 2.5 = 3.16, down to 3, times 2.5 is 7.5.
  EXPECT_FLOAT_EQ(MiscMath::FloorTo(7.9f, 2.5f), 7.5f);
  // 7.6 / 2.5 = 3.04, up to 4, times 2.5 is 10.
  EXPECT_FLOAT_EQ(MiscMath::CeilTo(7.6f, 2.5f), 10.0f);
}

class FrameworkRoundToStepUnsafe : public testing::TestWithParam<StepCase> {};

// A step of 0 and a NaN give 0; otherwise the sign of the product picks the limit. -1e10 by -1 has
// the quotient 1e10, but its product is -1e10, hence INT_MIN. 3e9 by 1000 has a quotient of
// 3000000 that fits an int while the product does not, so a range check on the quotient alone
// would miss it.
TEST_P(FrameworkRoundToStepUnsafe, SaturatesAndWarnsInsteadOfOverflowing) {
  const StepCase& c = GetParam();
  EXPECT_EQ(c.round(c.f, c.step), c.expected);
  // The warning must name the function that was called, so each case looks for its own name.
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, std::string("MiscMath::") + c.name));
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInfinity = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(Cases, FrameworkRoundToStepUnsafe,
                         testing::Values(StepCase{MiscMath::RoundToInt, "RoundToInt", 5.0f, 0, 0},
                                         StepCase{MiscMath::FloorToInt, "FloorToInt", -5.0f, 0, 0},
                                         StepCase{MiscMath::CeilToInt, "CeilToInt", 0.0f, 0, 0},
                                         StepCase{MiscMath::RoundToInt, "RoundToInt", 1e10f, 1, INT_MAX},
                                         StepCase{MiscMath::RoundToInt, "RoundToInt", -1e10f, 1, INT_MIN},
                                         StepCase{MiscMath::RoundToInt, "RoundToInt", -1e10f, -1, INT_MIN},
                                         StepCase{MiscMath::CeilToInt, "CeilToInt", 2.2e9f, 1, INT_MAX},
                                         StepCase{MiscMath::FloorToInt, "FloorToInt", 3e9f, 1000, INT_MAX},
                                         StepCase{MiscMath::RoundToInt, "RoundToInt", kInfinity, 5, INT_MAX},
                                         StepCase{MiscMath::FloorToInt, "FloorToInt", kNaN, 1, 0}),
                         test_support::PrintedName());

// These inputs are floats without rounding error, so the integers can be compared exactly. All lie
// within about 2.147e9 of zero, and the warning count of 0 shows that the limit does not take
// effect too early.
TEST(FrameworkMiscMath, AProductJustInsideTheIntRangeIsKept) {
  EXPECT_EQ(MiscMath::RoundToInt(1e9f, 2), 1000000000);
  EXPECT_EQ(MiscMath::CeilToInt(2e9f, 1), 2000000000);
  EXPECT_EQ(MiscMath::FloorToInt(-2.1e9f, 1), -2100000000);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning), 0);
}

struct AngleCase {
  float angle;
  float expected;
};

void PrintTo(const AngleCase& c, std::ostream* out) { *out << c.angle; }

class FrameworkShortAngle : public testing::TestWithParam<AngleCase> {};

// At most one turn is taken off, and only above 180: 181 becomes -179 and 540 becomes 180.
// Negative angles pass through, so -200 stays as it is.
TEST_P(FrameworkShortAngle, WrapsOnlyAbove180) {
  EXPECT_FLOAT_EQ(MiscMath::GetShortAngle(GetParam().angle), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameworkShortAngle,
                         testing::Values(AngleCase{180, 180}, AngleCase{181, -179}, AngleCase{360, 0},
                                         AngleCase{-200, -200}, AngleCase{540, 180}, AngleCase{90, 90}),
                         test_support::PrintedName());

TEST(FrameworkMiscMath, LookRotation2DTurnsTheUpAxisAboutZ) {
  // A rotation keeps the up axis at length 1, so the directions must have length 1 too to be
  // compared by component; (1, 1) is therefore normalized.
  for (const engine::Vec2 direction :
       {engine::Vec2(0, 1), engine::Vec2(1, 0), engine::Vec2(-1, 0), glm::normalize(engine::Vec2(1, 1))}) {
    const engine::Quat rotation = MiscMath::LookRotation2D(direction);
    const engine::Vec3 up = rotation * engine::kUp;
    const engine::Vec3 forward = rotation * engine::kForward;
    EXPECT_NEAR(up.x, direction.x, 1e-5f);
    EXPECT_NEAR(up.y, direction.y, 1e-5f);
    // The up axis could also reach the direction through a turn that tips the object out of the
    // plane; an unchanged forward axis rules that out.
    EXPECT_NEAR(forward.z, 1.0f, 1e-5f);
  }
}

}  // namespace
