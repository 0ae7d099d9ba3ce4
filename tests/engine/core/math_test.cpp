/*
 * Applies Euler, look and axis rotations to known directions, where the result is easy to read,
 * and checks the inputs that have no clear answer.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace {

void ExpectNear(engine::Vec3 a, engine::Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, EulerAnglesTurnAxesAsExpected) {
  // Yaw 90 turns forward to +x; pitch 90 turns forward down; roll 90 turns right to up.
  ExpectNear(engine::EulerDegrees({0, 90, 0}) * engine::kForward, {1, 0, 0});
  ExpectNear(engine::EulerDegrees({90, 0, 0}) * engine::kForward, {0, -1, 0});
  ExpectNear(engine::EulerDegrees({0, 0, 90}) * engine::kRight, {0, 1, 0});
}

TEST(MathTest, EulerRoundTrip) {
  for (engine::Vec3 angles : {engine::Vec3{10, 20, 30}, engine::Vec3{350, 45, 0}, engine::Vec3{0, 270, 15}}) {
    const engine::Quat q = engine::EulerDegrees(angles);
    const engine::Quat back = engine::EulerDegrees(engine::ToEulerDegrees(q));
    // Compares rotations and not angles, since different angles can mean the same turn, such as
    // 350 and -10. The absolute value also accepts a negated quaternion.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f);
  }
}

TEST(MathTest, LookRotationPointsForwardAndHandlesDegenerateInput) {
  ExpectNear(engine::LookRotation({0, 0, -5}) * engine::kForward, {0, 0, -1});
  ExpectNear(engine::LookRotation({0, 3, 0}) * engine::kForward, {0, 1, 0});  // parallel to up
  // A direction or axis of length zero cannot be normalised, so the result must be the identity,
  // whose w is 1.
  const engine::Quat none = engine::LookRotation({0, 0, 0});
  EXPECT_FLOAT_EQ(none.w, 1.0f);
  EXPECT_FLOAT_EQ(engine::AngleAxis(45, {0, 0, 0}).w, 1.0f);
}

}  // namespace
