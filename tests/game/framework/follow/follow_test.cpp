/*
 * Tests a trail that records points and answers where one would be after walking a given distance
 * back from the newest point. Most trails run along x in steps of 1, so distance and coordinate
 * can be compared directly. The cases cover interpolation, clamping at both ends, empty and
 * repeated input, and the ring buffer once it is full.
 */
#include "game/framework/follow/follow.h"

#include <gtest/gtest.h>

#include "engine/scene/runtime.h"

namespace {

using engine::Vec3;
using PelkoBase::Follow;

class FrameworkFollow : public testing::Test {
 protected:
  /// Adds (x, 0, 0) for x = from .. to - 1.
  void AddAlongX(int from, int to) {
    for (int x = from; x < to; ++x) trail.AddPosition({static_cast<float>(x), 0, 0});
  }

  engine::Runtime runtime;
  Follow& trail = runtime.CreateObject("Trail").AddComponent<Follow>();
};

// The newest point is x = 2, so going back 0.5 lands at 1.5 and going back 1.75 lands at 0.25,
// between the two oldest points.
TEST_F(FrameworkFollow, InterpolatesBetweenTheNeighboursAroundTheLength) {
  AddAlongX(0, 3);
  EXPECT_FLOAT_EQ(trail.GetLength(), 2.0f);
  EXPECT_EQ(trail.GetPositionFromEnd(0.5f), Vec3(1.5f, 0, 0));
  EXPECT_EQ(trail.GetPositionFromEnd(1.0f), Vec3(1, 0, 0));
  EXPECT_EQ(trail.GetPositionFromEnd(1.75f), Vec3(0.25f, 0, 0));
}

// Zero and negative distances give the newest point; distances at or beyond the length give the
// oldest.
TEST_F(FrameworkFollow, ClampsToTheNewestAndTheOldestPoint) {
  AddAlongX(0, 3);
  EXPECT_EQ(trail.GetPositionFromEnd(0.0f), Vec3(2, 0, 0));
  EXPECT_EQ(trail.GetPositionFromEnd(-4.0f), Vec3(2, 0, 0));
  EXPECT_EQ(trail.GetPositionFromEnd(2.0f), Vec3(0, 0, 0));
  EXPECT_EQ(trail.GetPositionFromEnd(50.0f), Vec3(0, 0, 0));
}

TEST_F(FrameworkFollow, AnEmptyTrailAnswersZeroAndASinglePointItself) {
  EXPECT_FLOAT_EQ(trail.GetLength(), 0.0f);
  EXPECT_EQ(trail.GetPositionFromEnd(1.0f), Vec3(0));

  trail.AddPosition({4, 5, 6});
  EXPECT_FLOAT_EQ(trail.GetLength(), 0.0f);
  EXPECT_EQ(trail.GetPositionFromEnd(1.0f), Vec3(4, 5, 6));
}

TEST_F(FrameworkFollow, ResetEmptiesTheTrailAndLengthsStartAgain) {
  AddAlongX(0, 5);
  trail.Reset();
  EXPECT_FLOAT_EQ(trail.GetLength(), 0.0f);
  EXPECT_EQ(trail.GetPositionFromEnd(1.0f), Vec3(0));

  trail.AddPosition({10, 0, 0});
  trail.AddPosition({10, 3, 0});
  // Measured from the first point after the reset, with nothing carried over from the earlier
  // trail. One unit back from y = 3 is y = 2.
  EXPECT_FLOAT_EQ(trail.GetLength(), 3.0f);
  EXPECT_EQ(trail.GetPositionFromEnd(1.0f), Vec3(10, 2, 0));
}

// The last two segments have zero length. The walk has to pass over them and interpolate in the
// segment from z = 0 to z = 2, where 0.5 back gives 1.5.
TEST_F(FrameworkFollow, RepeatedPointsAddNoLength) {
  trail.AddPosition({0, 0, 0});
  trail.AddPosition({0, 0, 2});
  trail.AddPosition({0, 0, 2});
  trail.AddPosition({0, 0, 2});
  EXPECT_FLOAT_EQ(trail.GetLength(), 2.0f);
  EXPECT_EQ(trail.GetPositionFromEnd(0.5f), Vec3(0, 0, 1.5f));
}

TEST_F(FrameworkFollow, AFullRingOverwritesItsOldestPoints) {
  AddAlongX(0, Follow::CAPACITY);
  // Kept: x = 0 .. 999 in slots 0 .. 999; the next point goes to slot 0 and drops x = 0.
  EXPECT_EQ(trail.GetPositionFromEnd(5000.0f), Vec3(0, 0, 0));
  AddAlongX(Follow::CAPACITY, Follow::CAPACITY + 1);
  // The length still counts the distance from the dropped point x = 0, although the kept points
  // span only 999.
  EXPECT_FLOAT_EQ(trail.GetLength(), 1000.0f);
  EXPECT_EQ(trail.GetPositionFromEnd(0.0f), Vec3(1000, 0, 0));
  EXPECT_EQ(trail.GetPositionFromEnd(5000.0f), Vec3(1, 0, 0));  // the oldest kept point

  // Walking back across the seam from slot 0 to the last slot.
  EXPECT_EQ(trail.GetPositionFromEnd(1.5f), Vec3(998.5f, 0, 0));
  AddAlongX(Follow::CAPACITY + 1, Follow::CAPACITY + 250);
  // The newest point is now x = 1249, so the answer is 1249 - 400.25 = 848.75, again across the
  // seam. With 250 points overwritten, the oldest kept is x = 250.
  EXPECT_EQ(trail.GetPositionFromEnd(400.25f), Vec3(848.75f, 0, 0));
  EXPECT_EQ(trail.GetPositionFromEnd(5000.0f), Vec3(250, 0, 0));
}

}  // namespace
