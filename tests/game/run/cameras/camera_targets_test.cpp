/*
 * Drives the camera system through UpdateTargets and the level and goal events, then reads back
 * the transforms its cameras aim at. Every test starts from a level that is already set up, with a
 * runner whose readings are changed by hand between calls. The follow target, the stack target,
 * the follow mix and the stack camera's height come from the runner, while the win target comes
 * from the driver. The height is smoothed over time, so a frame is run before an update that
 * should move it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math.h"
#include "game/track/goal/player_level_win.h"
#include "tests/game/run/cameras/camera_rig_fixture.h"

namespace {

using cameras_test::NO_RUNNER;
using engine::Vec3;

// A runner standing in for the real one: its camera readings, moved by the test.
struct TargetsWorld : cameras_test::CameraRigWorld {
  TargetsWorld() {
    runner.position = {1.0f, 0.0f, 20.0f};
    runner.rotation = engine::AngleAxis(90.0f, engine::kUp);
    runner.characterPosition = {2.0f, 0.5f, 20.0f};
    system->OnLevelSetUp(nullptr, nullptr);
  }
  float StackHeight() const { return system->StackCam()->body.followOffset.y; }

  RunnerFraming runner;
};

// The world is a separate base so that a test can also build a second, untouched one beside its
// fixture.
struct Targets : testing::Test, TargetsWorld {};

TEST_F(Targets, TheFollowAndStackTargetsTakeTheRunnersPose) {
  system->UpdateTargets(&runner, nullptr);
  EXPECT_EQ(system->FollowTarget()->Position(), runner.position);
  EXPECT_EQ(system->StackTarget()->Position(), runner.characterPosition);
  for (const engine::Transform* target : {system->FollowTarget(), system->StackTarget()}) {
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1; the
    // absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(target->Rotation(), runner.rotation)), 1.0f, 1e-5f);
  }
}

TEST_F(Targets, WithoutARunnerOrDriverTheTargetsStay) {
  system->UpdateTargets(&runner, nullptr);
  // Moved by hand first, so that an update with a null driver would show if it wrote to this
  // target.
  system->PlayerWinTarget()->SetPosition({5.0f, 5.0f, 5.0f});
  system->UpdateTargets(NO_RUNNER, nullptr);
  EXPECT_EQ(system->FollowTarget()->Position(), runner.position);
  EXPECT_EQ(system->PlayerWinTarget()->Position(), Vec3(5.0f, 5.0f, 5.0f));
}

TEST_F(Targets, TheWantedMixFollowsThePileOnlyWhileTheFollowMixCameraIsOn) {
  runner.stackHeight = 30;
  system->UpdateTargets(&runner, nullptr);
  EXPECT_FLOAT_EQ(system->FollowMixCam()->WantedMix(), 0.0f) << "off at the start";
  system->OnIngameStarted(false);
  system->UpdateTargets(&runner, nullptr);
  // The pile of 30 gives 0.5 now, where the same pile gave 0 before the run began.
  EXPECT_NEAR(system->FollowMixCam()->WantedMix(), 0.5f, 1e-5f);
}

TEST_F(Targets, TheGoalSetsTheStackHeightAtOnceThenSmoothsItOnScaledTime) {
  runner.goalStackHeight = 4.0f;
  system->UpdateTargets(&runner, nullptr);
  EXPECT_FLOAT_EQ(StackHeight(), 5.0f) << "the stack camera is off: its height is left alone";

  system->OnGoalEntered(&runner, nullptr);
  // Entering the goal sets the height with no frame in between: a pile of 4 puts it at 6.
  EXPECT_FLOAT_EQ(StackHeight(), 6.0f);
  EXPECT_EQ(system->StackTarget()->Position(), runner.characterPosition);

  runner.goalStackHeight = 0.0f;  // the pile shrinks as the runner slides along the steps: wanted 2
  Frames(1);
  system->UpdateTargets(&runner, nullptr);
  const float afterOne = StackHeight();
  EXPECT_LT(afterOne, 6.0f);
  EXPECT_GT(afterOne, 2.0f);

  // With time stopped the smoothing must add nothing, although the wanted height of 2 is still
  // below the current one.
  runtime.GetClock().SetTimeScale(0.0f);
  Frames(1);
  system->UpdateTargets(&runner, nullptr);
  EXPECT_FLOAT_EQ(StackHeight(), afterOne);

  runtime.GetClock().SetTimeScale(1.0f);
  for (int frame = 0; frame < 20; ++frame) {
    Frames(1);
    system->UpdateTargets(&runner, nullptr);
    ASSERT_GE(StackHeight(), 2.0f) << "never below the wanted height";
  }
  EXPECT_NEAR(StackHeight(), 2.0f, 1e-3f);
  EXPECT_FLOAT_EQ(system->StackCam()->body.followOffset.z, -8.0f) << "x and z of the offset stay";
}

TEST_F(Targets, ANewGoalStartsTheStackHeightFromRest) {
  // The height after the first frame of a goal that climbs from pile 5 to pile 6.
  const auto firstFrameOfAGoal = [](TargetsWorld& world) {
    world.runner.goalStackHeight = 5.0f;
    world.system->OnGoalEntered(&world.runner, nullptr);
    world.runner.goalStackHeight = 6.0f;
    world.Frames(1);
    world.system->UpdateTargets(&world.runner, nullptr);
    return world.StackHeight();
  };
  TargetsWorld fresh;
  // The reference value comes from a world with no earlier goal; the reused world must reach the
  // same height after its new level set-up.
  const float expected = firstFrameOfAGoal(fresh);

  runner.goalStackHeight = 10.0f;
  system->OnGoalEntered(&runner, nullptr);
  runner.goalStackHeight = 0.0f;
  Frames(1);
  system->UpdateTargets(&runner, nullptr);  // the height is falling fast when the level ends
  system->OnLevelSetUp(nullptr, nullptr);
  EXPECT_FLOAT_EQ(firstFrameOfAGoal(*this), expected) << "no speed left over from the last goal";
}

TEST_F(Targets, TheWinTargetFollowsTheDriver) {
  engine::SceneObject& vehicle = runtime.CreateObject("vehicle");
  vehicle.GetTransform().SetPose({0.0f, 12.0f, 80.0f}, engine::AngleAxis(30.0f, engine::kUp));
  const PlayerLevelWin& driver = vehicle.AddComponent<PlayerLevelWin>();
  system->UpdateTargets(NO_RUNNER, &driver);
  EXPECT_EQ(system->PlayerWinTarget()->Position(), Vec3(0.0f, 12.0f, 80.0f));
  EXPECT_NEAR(std::abs(glm::dot(system->PlayerWinTarget()->Rotation(), vehicle.GetTransform().Rotation())), 1.0f,
              1e-5f);
}

}  // namespace
