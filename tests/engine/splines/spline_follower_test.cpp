/*
 * Checks the component that moves its object along a spline: speed in scaled time, stopping and
 * looping, lateral offset, clip range, and its place in the frame between Update and LateUpdate. A
 * follower keeps a percent on its spline, moves it by speed times frame time and writes the
 * resulting pose to its transform. Setters can place the object at once, while motion needs frames
 * to run. The followers of a runtime are counted by a shared service, which the last test
 * inspects.
 */
#include "engine/splines/spline_follower.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/splines.h"
#include "tests/engine/splines/spline_test_support.h"
#include "tests/support/log_capture.h"

namespace {

using engine::EulerDegrees;
using engine::Runtime;
using engine::SceneObject;
using engine::SplineComputer;
using engine::SplineFollower;
using engine::SplineSample;
using engine::SplineType;
using engine::Vec2;
using engine::Vec3;
using spline_test::ExpectNear;
using spline_test::MakeLine;
using spline_test::MakeSpline;
using spline_test::PointsAt;

// At this step RunFrames(60, FRAME) is one second, so a speed in units per second can be read
// directly as the distance covered.
constexpr double FRAME = 1.0 / 60.0;

struct SplinesFollower : testing::Test {
  Runtime runtime;

  SplineFollower& AddFollower(SplineComputer& spline, float speed, double percent = 0.0) {
    return spline_test::AddFollower(runtime, spline, speed, percent);
  }
};

// A runtime per case: each sets its own time scale.
TEST(SplinesFollowerSpeed, MovesAtItsSpeedInScaledTime) {
  struct Case {
    const char* name;
    float speed;
    float timeScale;
    bool follow;
    double percent;  // after one second, starting at 0.5 on a 10-unit line
  };
  const std::vector<Case> cases = {
      {"forward", 3, 1, true, 0.8},     {"half time scale", 3, 0.5f, true, 0.65}, {"paused time", 3, 0, true, 0.5},
      {"follow off", 3, 1, false, 0.5}, {"negative speed", -2, 1, true, 0.3},
  };
  for (const Case& c : cases) {
    Runtime r;
    SplineComputer& line = MakeLine(r, 10);
    SplineFollower& follower = r.CreateObject("runner").AddComponent<SplineFollower>();
    follower.SetSpline(&line);
    follower.SetFollowSpeed(c.speed);
    follower.SetPercent(0.5);
    follower.SetFollow(c.follow);
    r.GetClock().SetTimeScale(c.timeScale);
    r.RunFrames(60, FRAME);
    EXPECT_NEAR(follower.Percent(), c.percent, 1e-4) << c.name;
    ExpectNear(follower.GetTransform().Position(), {0, 0, static_cast<float>(10 * c.percent)}, 1e-3f, c.name);
  }
}

// Both followers cover 50 units in 5 seconds. The line ends after 10, and the percent must be
// exactly 1.0 there. The square is 40 around, so 10 units remain after one lap: 0.25, its second
// corner.
TEST_F(SplinesFollower, StopsAtTheEndOfAnOpenSplineAndLoopsAClosedOne) {
  SplineComputer& line = MakeLine(runtime, 10);
  SplineComputer& square = MakeSpline(runtime, "square", PointsAt({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}),
                                      SplineType::Linear, true);
  SplineFollower& onLine = AddFollower(line, 10);
  SplineFollower& onLoop = AddFollower(square, 10);
  runtime.RunFrames(300, FRAME);  // 50 units
  EXPECT_DOUBLE_EQ(onLine.Percent(), 1.0);
  ExpectNear(onLine.GetTransform().Position(), {0, 0, 10}, 1e-4f);
  EXPECT_NEAR(onLoop.Percent(), 0.25, 1e-4);
  ExpectNear(onLoop.GetTransform().Position(), {0, 0, 10}, 1e-3f);
}

// The offset's x goes along the sample's right and its y along up, so it turns with the spline.
// CurrentSample stays on the centre line at x = 2 + 5 = 7, while the transform has the offset
// applied, here without a frame having run.
TEST_F(SplinesFollower, LateralOffsetMovesAlongTheSampleAxes) {
  SplineComputer& line = MakeLine(runtime, 10);
  line.GetTransform().SetPose({2, 0, 0}, EulerDegrees({0, 90, 0}));  // runs along +x
  SplineFollower& follower = AddFollower(line, 0, 0.5);
  follower.SetMotionOffset(Vec2(1.5f, 0.5f));
  const SplineSample centre = follower.CurrentSample();
  ExpectNear(centre.position, {7, 0, 0}, 1e-4f);
  // Right of +x travel with y up is -z.
  ExpectNear(follower.GetTransform().Position(), {7, 0.5f, -1.5f}, 1e-4f);
  ExpectNear(follower.GetTransform().Forward(), {1, 0, 0}, 1e-4f);
  follower.SetFollowSpeed(6);
  // Half a second at speed 6 is 3 units, from x = 7 to 10; the offset stays the same during the
  // move.
  runtime.RunFrames(30, FRAME);
  ExpectNear(follower.GetTransform().Position(), {10, 0.5f, -1.5f}, 1e-3f);
}

// The limits are sorted to 0.2..0.6, and a percent outside them is pulled in at once, also when
// set by hand. ClippedPercent measures within the range: after one unit the follower is at 0.3,
// and (0.3 - 0.2) / (0.6 - 0.2) = 0.25.
TEST_F(SplinesFollower, ClipRangeLimitsWhereItGoes) {
  SplineComputer& line = MakeLine(runtime, 10);
  SplineFollower& follower = AddFollower(line, 10);
  follower.SetClipRange(0.6, 0.2);  // either order
  EXPECT_DOUBLE_EQ(follower.ClipFrom(), 0.2);
  EXPECT_DOUBLE_EQ(follower.Percent(), 0.2);
  EXPECT_DOUBLE_EQ(follower.ClippedPercent(), 0.0);
  runtime.RunFrames(6, FRAME);  // 1 unit
  EXPECT_NEAR(follower.Percent(), 0.3, 1e-4);
  EXPECT_NEAR(follower.ClippedPercent(), 0.25, 1e-4);
  runtime.RunFrames(60, FRAME);
  EXPECT_DOUBLE_EQ(follower.Percent(), 0.6);
  EXPECT_DOUBLE_EQ(follower.ClippedPercent(), 1.0);
  follower.SetPercent(0.9);
  EXPECT_DOUBLE_EQ(follower.Percent(), 0.6);
}

// A game component that steers in Update and reads the result in LateUpdate.
struct Steerer : engine::Component {
  SplineFollower* follower = nullptr;
  std::vector<Vec3> seenInLateUpdate;
  void Update() override {
    // At 60 units a second, one frame of 1/60 second moves exactly one unit.
    follower->SetFollowSpeed(60);
    follower->SetMotionOffset(Vec2(1, 0));
  }
  void LateUpdate() override { seenInLateUpdate.push_back(follower->GetTransform().Position()); }
};

// The follower starts with speed 0 and no offset, so reaching z = 1 in the first LateUpdate proves
// that the move ran after Update. Moving it earlier in the frame would show up here as a position
// one step behind.
TEST_F(SplinesFollower, MovesAfterUpdateAndBeforeLateUpdate) {
  SplineComputer& line = MakeLine(runtime, 10);
  SplineFollower& follower = AddFollower(line, 0);
  Steerer& steerer = runtime.CreateObject("game").AddComponent<Steerer>();
  steerer.follower = &follower;
  runtime.RunFrames(2, FRAME);
  // Speed and offset set in Update already count in the same frame's move.
  ASSERT_EQ(steerer.seenInLateUpdate.size(), 2u);
  ExpectNear(steerer.seenInLateUpdate[0], {1, 0, 1}, 1e-4f);
  ExpectNear(steerer.seenInLateUpdate[1], {1, 0, 2}, 1e-4f);
}

// Switching follow off stops the travel along the spline but not the placing: when the spline
// rises by 4, the follower rises with it in the next frame and keeps its percent.
TEST_F(SplinesFollower, StoppedFollowerStaysOnAMovedSpline) {
  SplineComputer& line = MakeLine(runtime, 10);
  SplineFollower& follower = AddFollower(line, 5, 0.5);
  follower.SetFollow(false);
  line.GetTransform().SetPosition({0, 4, 0});
  runtime.RunFrames(1, FRAME);
  ExpectNear(follower.GetTransform().Position(), {0, 4, 5}, 1e-4f);
}

// No frame runs here, so Rebuild itself has to pick up the new points. The percent is kept rather
// than the distance: 0.5 of the longer line is z = 10.
TEST_F(SplinesFollower, RebuildPlacesAtOnceOnTheLatestShape) {
  SplineComputer& line = MakeLine(runtime, 10);
  SplineFollower& follower = AddFollower(line, 0, 0.5);
  std::vector<engine::SplinePoint> points = line.Points();
  points[1].position = {0, 0, 20};
  line.SetPoints(points);
  follower.Rebuild();
  ExpectNear(follower.GetTransform().Position(), {0, 0, 10}, 1e-4f);
}

// Placing the runner would also move a spline on the same object or on a child, which would in
// turn change where the runner belongs. Both cases are refused with an error, and the follower is
// left without a spline.
TEST_F(SplinesFollower, RefusesASplineThatWouldMoveWithIt) {
  SceneObject& runner = runtime.CreateObject("runner");
  SplineComputer& own = runner.AddComponent<SplineComputer>();
  SplineComputer& below = runtime.CreateChild(runner, "below").AddComponent<SplineComputer>();
  SplineFollower& follower = runner.AddComponent<SplineFollower>();
  for (SplineComputer* spline : {&own, &below}) {
    test_support::ExpectErrorLog("would move with the object it places");
    follower.SetSpline(spline);
    EXPECT_EQ(follower.Spline(), nullptr);
  }
}

// Disabled and destroyed followers no longer count as tracers, and the disabled one must not
// advance. The remaining one moves as usual: one unit in a second, or 0.1 of the line.
TEST_F(SplinesFollower, DestroyedOrDisabledFollowersLeaveTheService) {
  SplineComputer& line = MakeLine(runtime, 10);
  SplineFollower& kept = AddFollower(line, 1);
  SplineFollower& disabled = AddFollower(line, 1);
  SplineFollower& destroyed = AddFollower(line, 1);
  engine::Splines& splines = engine::Splines::Of(runtime);
  EXPECT_EQ(splines.TracerCount(), 3u);
  disabled.SetEnabled(false);
  runtime.Destroy(destroyed.Owner());
  runtime.RunFrames(60, FRAME);
  EXPECT_EQ(splines.TracerCount(), 1u);
  EXPECT_NEAR(kept.Percent(), 0.1, 1e-4);
  EXPECT_DOUBLE_EQ(disabled.Percent(), 0.0);
}

}  // namespace
