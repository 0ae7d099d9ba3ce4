/*
 * Checks that an impulse fired by a source shakes a virtual camera through its listener, and that
 * the shake dies out. The fixture puts a listener on a virtual camera and sets the source to a
 * signal with simple numbers, then the tests fire at a chosen point and step frames of 0.25 s. The
 * shake is read from the camera's state and from the position the brain shows. The signal's
 * formula and the registered type names are checked without a world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/cameras/camera_impulse_listener.h"
#include "engine/cameras/camera_impulse_source.h"
#include "engine/cameras/camera_impulses.h"
#include "engine/cameras/register_camera_types.h"
#include "tests/engine/cameras/camera_fixture.h"

namespace {

using camera_test::CameraFixture;
using camera_test::Near;
using engine::CameraImpulseSource;
using engine::ImpulseSignal;
using engine::Vec3;

struct CamerasImpulse : CameraFixture {
  CamerasImpulse() {
    shot = &Shot("run", 10, Vec3(0.0f, 3.0f, 0.0f));
    shot->Owner().AddComponent<engine::CameraImpulseListener>();
    source = &runtime.CreateObject("lava").AddComponent<CameraImpulseSource>();
    // A plain push, falling linearly from 2 to 0 over one second.
    source->signal.amplitude = 2.0f;
    source->signal.frequency = 0.0f;
    source->signal.duration = 1.0f;
  }
  engine::VirtualCamera* shot = nullptr;
  CameraImpulseSource* source = nullptr;
};

TEST_F(CamerasImpulse, ShakeDecaysAndLeavesNoTrace) {
  Frames(1);
  source->GenerateImpulseAt(Vec3(0.0f, 3.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f));
  // The signal is 2 × (1 − t), so after one frame it reads 2 × 0.75 = 1.5, then 1, 0.5 and 0. The
  // push points down with length 1, so each value is taken straight off the height of 3.
  for (float expectedDrop : {1.5f, 1.0f, 0.5f, 0.0f}) {
    Frames(1);
    EXPECT_TRUE(Near(shot->State().position, Vec3(0.0f, 3.0f - expectedDrop, 0.0f)));
    EXPECT_TRUE(Near(Shown(), shot->State().position));
  }
  Frames(1);
  EXPECT_EQ(engine::CameraImpulses::Of(runtime).ActiveCount(), 0u) << "a finished impulse is dropped";
  EXPECT_TRUE(Near(shot->State().position, Vec3(0.0f, 3.0f, 0.0f)));
  EXPECT_TRUE(Near(shot->GetTransform().Position(), Vec3(0.0f, 3.0f, 0.0f)))
      << "the shake never moves the camera object";
}

TEST_F(CamerasImpulse, ShakeFreezesAtTimeScaleZero) {
  // The stopped clock must hold the shake in the middle: one frame brings the drop to 1.5, and the
  // three frames at scale 0 leave it there.
  Frames(1);
  source->GenerateImpulseAt(Vec3(0.0f, 3.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f));
  Frames(1);
  runtime.GetClock().SetTimeScale(0.0f);
  Frames(3);
  EXPECT_TRUE(Near(shot->State().position, Vec3(0.0f, 1.5f, 0.0f)));
}

TEST_F(CamerasImpulse, StrengthFallsWithDistance) {
  source->impactRadius = 10.0f;
  source->dissipationDistance = 20.0f;
  struct Case {
    float distance;
    float strength;
  };
  // Strength is full up to the radius of 10, then falls linearly over the next 20 units: at
  // distance 20 it is 1 − (20 − 10) / 20 = 0.5, and from 30 on it is 0.
  for (const Case& c : std::vector<Case>{{0.0f, 1.0f}, {10.0f, 1.0f}, {20.0f, 0.5f}, {30.0f, 0.0f}, {500.0f, 0.0f}}) {
    SCOPED_TRACE(c.distance);
    // A new world per row keeps the impulse of one row from adding to the next; the fixture's own
    // source only lends its settings.
    camera_test::CameraWorld world;
    engine::VirtualCamera& caseShot = world.Shot("run", 10, Vec3(0.0f));
    caseShot.Owner().AddComponent<engine::CameraImpulseListener>().gain = 0.5f;
    CameraImpulseSource& emitter = world.runtime.CreateObject("lava").AddComponent<CameraImpulseSource>();
    emitter.signal = source->signal;
    emitter.impactRadius = source->impactRadius;
    emitter.dissipationDistance = source->dissipationDistance;
    world.Frames(1);
    emitter.GenerateImpulseAt(Vec3(c.distance, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 4.0f));
    world.runtime.Frame(0.0);  // no time passes: the signal is at its start, 2
    // Velocity, signal, strength and gain multiply: at distance 20 that is 4 × 2 × 0.5 × 0.5 = 2.
    EXPECT_NEAR(caseShot.State().position.z, 4.0f * 2.0f * c.strength * 0.5f, 1e-4f);
  }
}

TEST(CamerasImpulseSignal, ShapeAmplitudeFrequencyAndDuration) {
  ImpulseSignal signal;
  signal.amplitude = 3.0f;
  signal.frequency = 2.0f;
  signal.duration = 1.0f;
  EXPECT_FLOAT_EQ(signal.Value(0.0f), 0.0f) << "the oscillation starts at rest";
  // At frequency 2 a period lasts 0.5 s, so 0.125 s is the positive peak and the value is the
  // envelope, 3 × (1 − 0.125) = 2.625.
  EXPECT_NEAR(signal.Value(0.125f), 3.0f * 0.875f, 1e-5f) << "a quarter period: the envelope itself";
  EXPECT_NEAR(signal.Value(0.375f), -3.0f * 0.625f, 1e-5f) << "three quarters: swung back";
  EXPECT_FLOAT_EQ(signal.Value(1.5f), 0.0f);
  EXPECT_FLOAT_EQ(signal.Value(-0.1f), 0.0f);
  signal.duration = 0.0f;
  EXPECT_FLOAT_EQ(signal.Value(0.0f), 0.0f) << "a signal without duration is silent";
}

TEST(CamerasTypes, ContentCanNameTheCameraTypes) {
  engine::RegisterCameraTypes();
  for (const char* type : {"VirtualCamera", "MixingCamera", "CameraBrain", "CameraBlendTable", "CameraImpulseSource",
                           "CameraImpulseListener"}) {
    EXPECT_NE(engine::Registry().Find(type), nullptr) << type;
  }
}

}  // namespace
