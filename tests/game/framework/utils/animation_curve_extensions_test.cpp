/*
 * Small hand-made curves with known slopes and areas are fed to the curve helpers, and the results
 * are compared with the worked-out values. Slopes go through a shared tolerance because they come
 * from dividing by a tiny step, while times and areas are held to much tighter limits. The cases
 * move from the key span to single slopes, then to whole derived curves and integrals, and the
 * last one also reads the captured log.
 */
#include "game/framework/utils/animation_curve_extensions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/support/case_names.h"
#include "tests/support/log_capture.h"

namespace {

namespace Curves = PelkoBase::AnimationCurveExtensions;
using engine::AnimationCurve;
using engine::Keyframe;

// y = 2x on [0, 1], flat outside.
AnimationCurve Ramp() { return AnimationCurve({{0, 0, 2, 2}, {1, 2, 2, 2}}); }

// The step of 1e-6 is a few float steps wide near 1, so slopes come out within a few tenths.
constexpr float kSlopeTolerance = 0.3f;

struct SpanCase {
  const char* name;
  std::vector<Keyframe> keys;
  float minTime;
  float maxTime;
};

void PrintTo(const SpanCase& c, std::ostream* out) { *out << c.name; }

class FrameworkCurveSpan : public testing::TestWithParam<SpanCase> {};

// The duration is expected to be the difference of the other two: keys at 1, 2.5 and 4 give 4 - 1
// = 3, and no key or one key gives 0.
TEST_P(FrameworkCurveSpan, ComesFromTheFirstAndLastKeys) {
  const AnimationCurve curve(GetParam().keys);
  EXPECT_FLOAT_EQ(Curves::GetMinTime(curve), GetParam().minTime);
  EXPECT_FLOAT_EQ(Curves::GetMaxTime(curve), GetParam().maxTime);
  EXPECT_FLOAT_EQ(Curves::GetDuration(curve), GetParam().maxTime - GetParam().minTime);
}

INSTANTIATE_TEST_SUITE_P(Curves, FrameworkCurveSpan,
                         testing::Values(SpanCase{"NoKeys", {}, 0, 0}, SpanCase{"OneKey", {{2, 5}}, 2, 2},
                                         SpanCase{"ThreeKeys", {{1, 0}, {2.5f, 1}, {4, 0}}, 1, 4}),
                         test_support::PrintedName());

TEST(FrameworkCurveSlope, IsOneSidedAtTheEnds) {
  const AnimationCurve ramp = Ramp();
  EXPECT_NEAR(Curves::Differentiate(ramp, 0.5f), 2.0f, kSlopeTolerance);
  // A central step would straddle the flat part outside the keys and give about 1.
  EXPECT_NEAR(Curves::Differentiate(ramp, 0.0f), 2.0f, kSlopeTolerance);
  EXPECT_NEAR(Curves::Differentiate(ramp, 1.0f), 2.0f, kSlopeTolerance);
}

TEST(FrameworkCurveSlope, IsZeroWhereTheStepCollapses) {
  // With a single key the first and last times coincide, so there is no width to divide by; the
  // answer must be exactly 0, not the NaN of 0 / 0.
  EXPECT_EQ(Curves::Differentiate(AnimationCurve({{3, 7}}), 3.0f), 0.0f);
  EXPECT_EQ(Curves::Differentiate(AnimationCurve(), 0.0f), 0.0f);
  // The ramp itself has slope 2 at 0.5, so this 0 comes from the equal bounds passed in, not from
  // the curve.
  EXPECT_EQ(Curves::Differentiate(Ramp(), 0.5f, 0.5f, 0.5f), 0.0f);
}

TEST(FrameworkCurveSlope, PointSlopesAreTakenAtStepsOfOneOverTheResolution) {
  const AnimationCurve ramp = Ramp();
  std::vector<float> slopes;
  for (const float slope : Curves::GetPointSlopes(ramp, 4)) slopes.push_back(slope);
  ASSERT_EQ(slopes.size(), 4u);
  for (const float slope : slopes) EXPECT_NEAR(slope, 2.0f, kSlopeTolerance);
  EXPECT_TRUE(Curves::GetPointSlopes(ramp, 0).empty());
  EXPECT_TRUE(Curves::GetPointSlopes(ramp, -3).empty());
}

TEST(FrameworkCurveDerivative, KeepsOnlyTheCornersWhenSmoothed) {
  // A tent: up with slope 2 to (0.5, 1), down with slope -2.
  const AnimationCurve tent({{0, 0, 2, 2}, {0.5f, 1, 2, -2}, {1, 0, -2, -2}});

  const AnimationCurve raw = Curves::Derivative(tent, 10, 0.0f);
  ASSERT_EQ(raw.Keys().size(), 10u);
  // Ten samples, 1/10 apart and starting at 0, end at 9 * 0.1 = 0.9, not at 1.
  EXPECT_NEAR(raw.Keys()[9].time, 0.9f, 1e-6f);

  // The slope steps from 2 to -2 between 0.4 and 0.6; the zero at 0.5 lies on that step.
  const AnimationCurve smoothed = Curves::Derivative(tent, 10, 0.2f);
  // The samples at 0.1 to 0.3 lie on the flat line from 0 to 0.4, and those at 0.7 and 0.8 on the
  // one from 0.6 to 0.9, so dropping them stays within the 0.2 allowed.
  const std::vector<float> expectedTimes{0.0f, 0.4f, 0.6f, 0.9f};
  const std::vector<float> expectedSlopes{2.0f, 2.0f, -2.0f, -2.0f};
  ASSERT_EQ(smoothed.Keys().size(), expectedTimes.size());
  for (std::size_t i = 0; i < expectedTimes.size(); ++i) {
    EXPECT_NEAR(smoothed.Keys()[i].time, expectedTimes[i], 1e-6f);
    EXPECT_NEAR(smoothed.Keys()[i].value, expectedSlopes[i], kSlopeTolerance);
  }
}

TEST(FrameworkCurveDerivative, OfAStraightLineIsItsSlope) {
  const AnimationCurve derivative = Curves::Derivative(Ramp(), 20, 0.5f);
  // All twenty slopes are about 2, so only the end samples at 0 and 0.95 remain, and 0.3 is
  // interpolated between them.
  ASSERT_EQ(derivative.Keys().size(), 2u);
  EXPECT_NEAR(derivative.Evaluate(0.3f), 2.0f, kSlopeTolerance);
}

TEST(FrameworkCurveIntegral, UsesTheTrapezoidRule) {
  // Trapezoids are exact on a straight line, so four slices already give the true area 1 * 2 / 2 =
  // 1.
  EXPECT_NEAR(Curves::Integrate(Ramp(), 0, 1, 4), 1.0f, 1e-5f);
  // Slices of 0.25 put a boundary right on the corner at 1, so the sum stays exact: 1 + 2 = 3.
  EXPECT_NEAR(Curves::Integrate(Ramp(), 0, 2, 8), 3.0f, 1e-5f);  // flat at 2 after the last key
}

TEST(FrameworkCurveIntegral, FewerThanOneSliceWarnsAndUsesOne) {
  // One slice gives (0 + 2) / 2 * 1 = 1, the same as four, so the value alone would not show the
  // fallback; the warning does.
  EXPECT_NEAR(Curves::Integrate(Ramp(), 0, 1, 0), 1.0f, 1e-5f);
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, "0 slices"));
}

}  // namespace
