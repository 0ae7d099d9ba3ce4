/*
 * Exercises the clock's scaled and real time side by side, and the fixed steps drawn from the
 * scaled one. BeginFrame is given the real seconds of a frame; TakeFixedSteps then returns how
 * many whole steps are due, up to a limit.
 */
#include "engine/core/clock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ClockTest, ScaleZeroFreezesScaledTimeOnly) {
  engine::Clock clock;
  clock.BeginFrame(0.1);
  clock.SetTimeScale(0.0f);
  clock.BeginFrame(0.1);
  // Only the first frame counts here, as it ran before the scale became 0; real time has both.
  EXPECT_DOUBLE_EQ(clock.Time(), 0.1);
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.0f);
  EXPECT_NEAR(clock.RealTime(), 0.2, 1e-12);
  EXPECT_FLOAT_EQ(clock.RealDeltaTime(), 0.1f);
  EXPECT_EQ(clock.FrameCount(), 2);
}

TEST(ClockTest, InvalidScalesAreRefused) {
  engine::Clock clock;
  clock.SetTimeScale(2.0f);
  clock.SetTimeScale(-1.0f);
  clock.SetTimeScale(std::nanf(""));
  EXPECT_FLOAT_EQ(clock.TimeScale(), 2.0f);
}

TEST(ClockTest, FixedStepsFollowScaledTimeAndKeepTheRemainder) {
  engine::Clock clock;
  clock.SetFixedDeltaTime(0.02f);
  struct Case {
    double frame;
    int steps;
  };
  // 0.05 → 2 steps (0.01 left); 0.03 → 2 steps (0.00 left); 1/60 → 0 steps.
  for (const Case c : {Case{0.05, 2}, Case{0.03, 2}, Case{1.0 / 60.0, 0}}) {
    clock.BeginFrame(c.frame);
    EXPECT_EQ(clock.TakeFixedSteps(8), c.steps) << c.frame;
  }
}

TEST(ClockTest, FixedStepBacklogIsCappedAndDropped) {
  engine::Clock clock;
  // Lifts the frame cap above the one-second frame, so that the limit of 8 steps alone cuts the
  // backlog.
  clock.SetMaximumDeltaTime(10.0f);
  clock.BeginFrame(1.0);
  EXPECT_EQ(clock.TakeFixedSteps(8), 8);
  // A frame of no time adds nothing, so a step returned now could only be left over from the frame
  // before.
  clock.BeginFrame(0.0);
  EXPECT_EQ(clock.TakeFixedSteps(8), 0);
}

TEST(ClockTest, LongFramesAreCappedForScaledTime) {
  engine::Clock clock;
  clock.BeginFrame(5.0);
  EXPECT_FLOAT_EQ(clock.DeltaTime(), clock.MaximumDeltaTime());
  EXPECT_FLOAT_EQ(clock.RealDeltaTime(), 5.0f);
}

TEST(ClockTest, InsideAFixedStepDeltaIsTheFixedStep) {
  engine::Clock clock;
  clock.BeginFrame(0.05);
  clock.SetInFixedStep(true);
  EXPECT_FLOAT_EQ(clock.DeltaTime(), clock.FixedDeltaTime());
  clock.SetInFixedStep(false);
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.05f);
}

}  // namespace
