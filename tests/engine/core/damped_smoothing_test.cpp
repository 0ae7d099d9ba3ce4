/*
 * Checks that SmoothDamp moves a value towards a target over several steps without passing it, and
 * how it treats odd steps, a speed limit and a zero smooth time. The caller owns the velocity and
 * hands it back by reference on each call, so value and velocity must be carried on together from
 * frame to frame.
 */
#include "engine/core/damped_smoothing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(SmoothDamp, ClosesOnTheTargetWithoutPassingIt) {
  for (const float target : {10.0f, -10.0f}) {
    SCOPED_TRACE(target);
    float value = 0.0f;
    float velocity = 0.0f;
    float gap = std::abs(target);
    for (int frame = 0; frame < 120; ++frame) {
      value = engine::SmoothDamp(value, target, velocity, 0.3f, 1.0f / 60.0f);
      const float now = std::abs(target - value);
      ASSERT_LE(now, gap) << "frame " << frame;
      // Multiplying by the target makes one test serve both signs: with target −10, a value of −11
      // would give 110, above 100.
      ASSERT_LE(value * target, target * target) << "passed the target at frame " << frame;
      gap = now;
    }
    EXPECT_NEAR(value, target, 1e-3f);
    // About smoothTime to cover most of the way.
    float half = 0.0f;
    // The second run starts at rest again; leftover velocity would distort it. Its 18 frames of
    // 1/60 s make exactly the smooth time of 0.3 s.
    velocity = 0.0f;
    for (int frame = 0; frame < 18; ++frame) half = engine::SmoothDamp(half, target, velocity, 0.3f, 1.0f / 60.0f);
    EXPECT_GT(std::abs(half), 0.5f * std::abs(target));
    EXPECT_LT(std::abs(half), std::abs(target));
  }
}

TEST(SmoothDamp, AStepOfNoTimeHoldsTheValueAndItsVelocity) {
  struct Case {
    float current;
    float target;
    float velocity;
    float deltaTime;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {3.0f, 3.0f, 0.0f, 0.0f},  // at rest on the target
      {1.0f, 5.0f, 2.0f, 0.0f}, {1.0f, 5.0f, 2.0f, -0.1f}, {1.0f, 5.0f, 2.0f, nan}, {1.0f, 5.0f, 2.0f, inf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target << " in " << c.deltaTime);
    float velocity = c.velocity;
    // The comparison is exact: a step of zero, negative or non-finite time must hand back the
    // value and velocity unchanged, so smoothing goes on as before with the next normal frame.
    EXPECT_EQ(engine::SmoothDamp(c.current, c.target, velocity, 0.4f, c.deltaTime), c.current);
    EXPECT_EQ(velocity, c.velocity);
  }
}

TEST(SmoothDamp, TheSpeedLimitCapsTheStep) {
  float velocity = 0.0f;
  float value = 0.0f;
  for (int frame = 0; frame < 60; ++frame)
    value = engine::SmoothDamp(value, 100.0f, velocity, 0.1f, 1.0f / 60.0f, 5.0f);
  // Sixty frames make one second, so a limit of 5 per second allows at most 5 of the way to 100.
  // The lower bound shows that the value does move at a good part of that speed.
  EXPECT_LE(value, 5.0f * 1.0f + 1e-3f);
  EXPECT_GT(value, 3.0f);
}

TEST(SmoothDamp, AZeroSmoothTimeStillGivesAFiniteValue) {
  float velocity = 0.0f;
  const float value = engine::SmoothDamp(0.0f, 1.0f, velocity, 0.0f, 1.0f / 60.0f);
  EXPECT_TRUE(std::isfinite(value));
  EXPECT_TRUE(std::isfinite(velocity));
  // With no smooth time a single frame all but reaches the target, and the division by that time
  // must not leak NaN or infinity.
  EXPECT_NEAR(value, 1.0f, 1e-3f);
}

}  // namespace
