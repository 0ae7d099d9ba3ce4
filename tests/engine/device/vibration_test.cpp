/*
 * Sends pulses through the Vibration service of a runtime whose backend is replaced by a recorder,
 * then reads back what arrived. The tests cover the limits on strength and duration, the pulse of
 * an ImpactPlayer, the plain buzz, and the log line a development build writes when the backend is
 * null.
 */
#include "engine/device/vibration.h"

#include <gtest/gtest.h>

#include "engine/device/impact_player.h"
#include "engine/scene/runtime.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_vibration.h"

namespace {

TEST(Vibration, PulsesReachTheBackendWithinTheirLimits) {
  struct Case {
    float strength;
    int milliseconds;
    float playedStrength;
    int playedMilliseconds;
  };
  // Strength is held to 0..1 and the duration to at least 0. A strength of 1.7 plays as 1.0, and
  // -0.2 for -5 ms still reaches the backend, as 0 for 0 ms.
  const Case cases[] = {{0.4f, 30, 0.4f, 30}, {1.7f, 50, 1.0f, 50}, {-0.2f, -5, 0.0f, 0}};
  engine::Runtime runtime;
  const test_support::RecordingVibration::Pulses& pulses = test_support::RecordingVibration::Install(runtime);
  for (const Case& c : cases) {
    engine::Vibration::Of(runtime).Play({engine::VibrationKind::LightImpact, c.strength, c.milliseconds});
    // Calling back() on an empty list is undefined, so a missing first pulse has to end the test
    // here.
    ASSERT_FALSE(pulses.empty());
    EXPECT_FLOAT_EQ(pulses.back().strength, c.playedStrength) << c.strength;
    EXPECT_EQ(pulses.back().milliseconds, c.playedMilliseconds) << c.milliseconds;
  }
}

TEST(Vibration, AnImpactPlayerPlaysItsOwnPulseAndThePlainBuzzIsOneBuzz) {
  engine::Runtime runtime;
  const test_support::RecordingVibration::Pulses& pulses = test_support::RecordingVibration::Install(runtime);
  engine::ImpactPlayer heavy;
  heavy.kind = engine::VibrationKind::HeavyImpact;
  heavy.strength = 0.9f;
  heavy.milliseconds = 60;
  heavy.Play(runtime);
  engine::Vibration::Of(runtime).Vibrate();
  ASSERT_EQ(pulses.size(), 2u);
  EXPECT_EQ(pulses[0].kind, engine::VibrationKind::HeavyImpact);
  EXPECT_FLOAT_EQ(pulses[0].strength, 0.9f);
  EXPECT_EQ(pulses[0].milliseconds, 60);
  EXPECT_EQ(pulses[1].kind, engine::VibrationKind::Buzz);
}

#if MONEYRUN_DEV_TOOLS
TEST(Vibration, WithoutADeviceADevelopmentBuildLogsEachPulse) {
  engine::Runtime runtime;
  test_support::RecordingVibration::Install(runtime);
  engine::Vibration::Of(runtime).SetBackend(nullptr);
  engine::Vibration::Of(runtime).Play({engine::VibrationKind::MediumImpact, 0.6f, 35});
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Info, "Vibration: medium impact (0.60 for 35 ms)"));
}
#endif

}  // namespace
