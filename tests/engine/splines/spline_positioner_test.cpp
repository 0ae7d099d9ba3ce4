/*
 * Places a positioner on a straight 50-unit spline and checks that distance, percent and world
 * pose agree. The fixture builds both in one runtime, and each test then sets a distance or a
 * percent and reads the other back. Whichever was set last is what the positioner holds on to when
 * the spline's length changes.
 */
#include "engine/splines/spline_positioner.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/runtime.h"
#include "engine/splines/spline_computer.h"
#include "tests/engine/splines/spline_test_support.h"

namespace {

using engine::EulerDegrees;
using engine::Runtime;
using engine::SplineComputer;
using engine::SplinePlacement;
using engine::SplinePositioner;
using engine::Vec2;
using engine::Vec3;
using spline_test::ExpectNear;
using spline_test::MakeLine;

struct SplinesPositioner : testing::Test {
  // Declared first because the initialisers of line and board create their objects in it.
  Runtime runtime;
  SplineComputer& line = MakeLine(runtime, 50);
  SplinePositioner& board = runtime.CreateObject("board").AddComponent<SplinePositioner>();

  void SetUp() override {
    line.GetTransform().SetPose({0, 1, 0}, EulerDegrees({0, 90, 0}));  // runs along +x at height 1
    board.SetSpline(&line);
  }
};

TEST_F(SplinesPositioner, PlacesAtADistanceWithAnOffset) {
  board.SetDistance(35);
  EXPECT_NEAR(board.Percent(), 0.7, 1e-6);
  ExpectNear(board.GetTransform().Position(), {35, 1, 0}, 1e-4f);
  board.SetMotionOffset(Vec2(0, 10));  // lifted along the spline's up
  ExpectNear(board.GetTransform().Position(), {35, 11, 0}, 1e-4f);
  ExpectNear(board.GetTransform().Forward(), {1, 0, 0}, 1e-4f);
}

TEST_F(SplinesPositioner, KeepsItsDistanceOrItsPercentWhenTheSplineChanges) {
  SplinePositioner& byPercent = runtime.CreateObject("marker").AddComponent<SplinePositioner>();
  byPercent.SetSpline(&line);
  byPercent.SetPercent(0.5);
  board.SetDistance(35);

  std::vector<engine::SplinePoint> points = line.Points();
  // Points are in the spline's own space, whose z runs along world x here. The length doubles to
  // 100, so 35 units drop from 0.7 to 0.35 of it.
  points[1].position.z = 100;
  line.SetPoints(points);
  runtime.RunFrames(1);

  EXPECT_EQ(board.Placement(), SplinePlacement::Distance);
  EXPECT_NEAR(board.Percent(), 0.35, 1e-6);
  ExpectNear(board.GetTransform().Position(), {35, 1, 0}, 1e-4f);
  EXPECT_NEAR(byPercent.Percent(), 0.5, 1e-9);
  ExpectNear(byPercent.GetTransform().Position(), {50, 1, 0}, 1e-4f);
  EXPECT_NEAR(byPercent.Distance(), 50.0f, 1e-4f);
}

TEST_F(SplinesPositioner, SettingAPercentEndsDistancePlacement) {
  board.SetDistance(10);
  board.SetPercent(0.5);
  EXPECT_EQ(board.Placement(), SplinePlacement::Percent);
  // Half of 50 units; the 10 set earlier no longer counts.
  EXPECT_NEAR(board.Distance(), 25.0f, 1e-4f);
}

}  // namespace
