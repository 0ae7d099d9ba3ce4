/*
 * Checks how a virtual camera works out its position from a followed target and its rotation from
 * a target it looks at. Most cases settle the camera with a first frame, move the target, run more
 * frames and compare the new state with the damped or undamped goal. A camera without a valid
 * previous state goes straight to its goal, which happens on the first frame and after an
 * invalidation. The expected damped steps come from DampFraction, the share of the gap closed in a
 * given time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/cameras/camera_damping.h"
#include "tests/engine/cameras/camera_fixture.h"

namespace {

using camera_test::CameraFixture;
using camera_test::Near;
using engine::CameraAimKind;
using engine::CameraBodyKind;
using engine::TransposerBinding;
using engine::Vec3;
using engine::VirtualCamera;

struct CamerasBody : CameraFixture {
  /// A transposer following `target` at a world offset of -10 on z, with damping on every axis.
  VirtualCamera& Follower(engine::SceneObject& target, float damping) {
    // The camera starts at the origin, away from its goal at z −10, so a first frame that fails to
    // snap is visible in the result.
    VirtualCamera& shot = Shot("follow", 10, Vec3(0.0f));
    shot.follow = engine::Ref<engine::SceneObject>(&target);
    shot.body = {.kind = CameraBodyKind::Transposer,
                 .binding = TransposerBinding::WorldSpace,
                 .followOffset = {0.0f, 0.0f, -10.0f},
                 .damping = Vec3(damping),
                 .heading = 0.0f};
    return shot;
  }
};

TEST_F(CamerasBody, TransposerSnapsFirstThenDamps) {
  engine::SceneObject& target = Target("runner", Vec3(0.0f));
  VirtualCamera& shot = Follower(target, 1.0f);
  EXPECT_FALSE(shot.PreviousStateIsValid());
  Frames(1);
  EXPECT_TRUE(Near(shot.State().position, Vec3(0.0f, 0.0f, -10.0f))) << "no previous state: straight to the target";
  EXPECT_TRUE(Near(shot.GetTransform().Position(), Vec3(0.0f, 0.0f, -10.0f))) << "the camera object follows its state";

  target.GetTransform().SetPosition(Vec3(10.0f, 0.0f, 0.0f));
  Frames(1);
  // The gap on x is 10, so one frame covers 10 times the fraction for 0.25 s. The bounds below
  // also make sure that this fraction is strictly between 0 and 1, since a wrong DampFraction
  // would otherwise agree with itself.
  const float covered = engine::DampFraction(1.0f, 0.25f);
  EXPECT_TRUE(Near(shot.State().position, Vec3(10.0f * covered, 0.0f, -10.0f)));
  EXPECT_GT(shot.State().position.x, 0.0f);
  EXPECT_LT(shot.State().position.x, 10.0f);
  // Eight more frames make 2.25 s since the move, more than twice the damping time of 1 s; 0.1 is
  // 1% of the gap of 10.
  Frames(8);
  EXPECT_NEAR(shot.State().position.x, 10.0f, 0.1f) << "after twice its damping time the gap is below 1%";
}

TEST_F(CamerasBody, InvalidPreviousStateJumpsToTheTarget) {
  engine::SceneObject& target = Target("runner", Vec3(0.0f));
  VirtualCamera& shot = Follower(target, 5.0f);
  Frames(1);
  target.GetTransform().SetPosition(Vec3(0.0f, 0.0f, 50.0f));
  Frames(1);
  // The damped camera starts from z −10 and heads for 50 − 10 = 40, so staying below 30 proves
  // that it lags before the invalidation.
  EXPECT_LT(shot.State().position.z, 30.0f);
  shot.InvalidatePreviousState();
  EXPECT_FALSE(shot.PreviousStateIsValid());
  Frames(1);
  EXPECT_TRUE(Near(shot.State().position, Vec3(0.0f, 0.0f, 40.0f)));
  // The frame that snaps also stores a new valid state, so damping resumes from there.
  EXPECT_TRUE(shot.PreviousStateIsValid());
}

TEST_F(CamerasBody, DampingTakesNoStepAtTimeScaleZero) {
  engine::SceneObject& target = Target("runner", Vec3(0.0f));
  VirtualCamera& shot = Follower(target, 1.0f);
  shot.lookAt = engine::Ref<engine::SceneObject>(&target);
  shot.aim = {.kind = CameraAimKind::LookAt, .headingDamping = 1.0f, .pitchDamping = 1.0f};
  Frames(1);
  // Held by value, since the frames below update the camera's state.
  const engine::CameraState before = shot.State();
  runtime.GetClock().SetTimeScale(0.0f);
  target.GetTransform().SetPosition(Vec3(10.0f, 5.0f, 3.0f));
  Frames(3);
  EXPECT_TRUE(Near(shot.State().position, before.position));
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1.
  EXPECT_NEAR(std::abs(glm::dot(shot.State().rotation, before.rotation)), 1.0f, 1e-6f);
  EXPECT_TRUE(std::isfinite(shot.State().position.x));

  shot.InvalidatePreviousState();
  Frames(1);
  // The invalid state skips the damping, which alone depends on time: (10, 5, 3) plus the offset
  // of −10 on z gives (10, 5, −7).
  EXPECT_TRUE(Near(shot.State().position, Vec3(10.0f, 5.0f, -7.0f)))
      << "an invalid state still snaps with no time passing";

  // Zero, negative and non-finite steps all give the fraction 0, so such a frame leaves the gap as
  // it is and puts no NaN into the position.
  for (float dt : {0.0f, -1.0f, NAN, INFINITY}) {
    EXPECT_EQ(engine::DampFraction(1.0f, dt), 0.0f) << dt;
  }
  EXPECT_EQ(engine::DampFraction(0.0f, 0.25f), 1.0f) << "no damping is rigid";
}

TEST_F(CamerasBody, BindingsPlaceTheOffsetInTheirFrame) {
  struct Case {
    const char* name;
    CameraBodyKind kind;
    TransposerBinding binding;
    float heading;
    Vec3 expected;
  };
  // The target sits at the origin, turned 90 degrees to the right and pitched down 30.
  const std::vector<Case> cases = {
      {"world axes", CameraBodyKind::Transposer, TransposerBinding::WorldSpace, 0.0f, {0.0f, 0.0f, -10.0f}},
      {"target heading only",
       CameraBodyKind::Transposer,
       TransposerBinding::LockToTargetWithWorldUp,
       0.0f,
       {-10.0f, 0.0f, 0.0f}},
      {"full target rotation",
       CameraBodyKind::Transposer,
       TransposerBinding::LockToTarget,
       0.0f,
       {-10.0f * std::cos(glm::radians(30.0f)), 10.0f * std::sin(glm::radians(30.0f)), 0.0f}},
      {"orbit turned 90 degrees",
       CameraBodyKind::OrbitalTransposer,
       TransposerBinding::WorldSpace,
       90.0f,
       {-10.0f, 0.0f, 0.0f}},
      {"orbit on the target heading",
       CameraBodyKind::OrbitalTransposer,
       TransposerBinding::LockToTargetWithWorldUp,
       -90.0f,
       {0.0f, 0.0f, -10.0f}},
  };
  // Turned 90 degrees to the right the target faces +x, so an offset of −10 along its forward axis
  // lands at x −10. The full rotation adds the pitch: looking down 30 degrees lifts the point
  // behind it to y 5 and pulls x in to about −8.66. The orbit's heading adds to that of its frame,
  // so 90 − 90 = 0 leads back to the world offset.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera_test::CameraWorld world;
    engine::SceneObject& target = world.Target("runner", Vec3(0.0f));
    target.GetTransform().SetRotation(engine::EulerDegrees({30.0f, 90.0f, 0.0f}));
    VirtualCamera& shot = world.Shot("shot", 10, Vec3(0.0f));
    shot.follow = engine::Ref<engine::SceneObject>(&target);
    shot.body = {.kind = c.kind,
                 .binding = c.binding,
                 .followOffset = {0.0f, 0.0f, -10.0f},
                 .damping = Vec3(1.0f),
                 .heading = c.heading};
    // One frame is enough in spite of the damping of 1, because a new camera has no previous state
    // and snaps.
    world.Frames(1);
    EXPECT_TRUE(Near(shot.State().position, c.expected));
  }
}

TEST_F(CamerasBody, LookAtKeepsTheTargetCentred) {
  engine::SceneObject& target = Target("board", Vec3(10.0f, 0.0f, 10.0f));
  VirtualCamera& shot = Shot("board cam", 10, Vec3(0.0f));
  shot.lookAt = engine::Ref<engine::SceneObject>(&target);
  shot.aim = {.kind = CameraAimKind::LookAt, .headingDamping = 1.0f, .pitchDamping = 1.0f};
  Frames(1);
  EXPECT_TRUE(Near(shot.State().rotation * engine::kForward, glm::normalize(Vec3(1.0f, 0.0f, 1.0f))));

  target.GetTransform().SetPosition(Vec3(-10.0f, 0.0f, 10.0f));
  Frames(1);
  const Vec3 forward = shot.State().rotation * engine::kForward;
  // Heading is measured from +z towards +x, which is why x comes first in atan2. The target moves
  // from 45 to −45 degrees, a turn of 90, and one frame covers the damped fraction of it.
  const float heading = glm::degrees(std::atan2(forward.x, forward.z));
  EXPECT_NEAR(heading, 45.0f - 90.0f * engine::DampFraction(1.0f, 0.25f), 1e-3f) << "turns part of the way";
  Frames(12);
  EXPECT_TRUE(Near(shot.State().rotation * engine::kForward, glm::normalize(Vec3(-1.0f, 0.0f, 1.0f)), 1e-2f));

  // The brain has to pass on the rotation as well as the position.
  EXPECT_TRUE(Near(brain->GetTransform().Forward(), shot.State().rotation * engine::kForward));
}

}  // namespace
