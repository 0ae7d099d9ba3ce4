/*
 * Checks sample blending and sample table lookups at awkward inputs: nearly and exactly opposite
 * directions, an empty table and a point index past the end. Blended axes must stay at unit length
 * and at right angles, which a plain componentwise mix does not ensure.
 */
#include "engine/splines/spline_sample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/splines/sample_table.h"
#include "tests/support/log_capture.h"

namespace {

using engine::SplineSample;
using engine::Vec3;

TEST(SplinesSample, InverseLengthIsCloseToTheRoot) {
  for (float squared = 0.5f; squared <= 1.5f; squared += 0.001f) {
    const float exact = 1.0f / std::sqrt(squared);
    ASSERT_NEAR(engine::detail::InverseLength(squared), exact, 3e-6f * exact) << squared;
  }
}

TEST(SplinesSample, BlendsKeepUnitRightAngledAxes) {
  // Neighbouring samples turned by growing angles about a tilted axis, up to a near reversal.
  const Vec3 axis = glm::normalize(Vec3(1, 2, 3));
  // Halfway across 179 degrees, a plain mix shrinks the part at right angles to the turning axis
  // to cos 89.5, about 0.009 of its length.
  for (float degrees : {0.1f, 5.0f, 15.0f, 90.0f, 179.0f}) {
    SplineSample a;
    a.position = {0, 0, 0};
    SplineSample b;
    const engine::Quat turn = engine::AngleAxis(degrees, axis);
    b.position = {0, 0, 1};
    b.forward = turn * a.forward;
    b.up = turn * a.up;
    b.percent = 1.0;
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
      const SplineSample s = SplineSample::Lerp(a, b, t);
      ASSERT_NEAR(glm::length(s.forward), 1.0f, 1e-5f) << degrees << " " << t;
      ASSERT_NEAR(glm::length(s.up), 1.0f, 1e-5f) << degrees << " " << t;
      ASSERT_NEAR(glm::dot(s.forward, s.up), 0.0f, 1e-5f) << degrees << " " << t;
      ASSERT_NEAR(s.percent, t, 1e-6) << degrees;
    }
  }
}

TEST(SplinesSample, OppositeDirectionsKeepTheFirst) {
  SplineSample a;
  SplineSample b;
  // At 0.5 the two forwards cancel to zero, which has no direction to normalise, so both axes of a
  // come back unchanged.
  b.forward = -a.forward;
  const SplineSample s = SplineSample::Lerp(a, b, 0.5f);
  EXPECT_EQ(s.forward, a.forward);
  EXPECT_EQ(s.up, a.up);
}

}  // namespace

namespace {

TEST(SplinesSampleTable, ReadingOutsideTheTableIsACheckedBug) {
  engine::SampleTable empty;
  // The expectation is set before the call that logs. The lookup still returns a sample, carrying
  // the percent asked for.
  test_support::ExpectErrorLog("check failed: !samples_.empty()");
  EXPECT_EQ(empty.Evaluate(0.25).percent, 0.25);

  const std::vector<engine::SplinePoint> points = {{.position = {0, 0, 0}}, {.position = {0, 0, 4}}};
  engine::SampleTable line;
  line.Build(points, engine::SplineType::Linear, false, 4, engine::Mat4(1.0f), engine::IdentityQuat());
  EXPECT_DOUBLE_EQ(line.PointPercent(1), 1.0);
  test_support::ExpectErrorLog("check failed: pointIndex >= 0");
  // Two points have indices 0 and 1, so 2 is one past the last and yields 0.
  EXPECT_EQ(line.PointPercent(2), 0.0);
}

}  // namespace
