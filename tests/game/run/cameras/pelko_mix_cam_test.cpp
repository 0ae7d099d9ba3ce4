/*
 * Checks how PelkoMixCam turns a wanted mix from 0 to 1 into the weights of the mixer's two views,
 * either at once with InstantMix or smoothed over frames after SetWantedMix. The fixture sets a
 * level up and starts the run, which switches the follow-mix camera on so that frames move it. The
 * smoothing tests call InstantMix first to start from a known mix.
 */
#include "game/run/cameras/pelko_mix_cam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/game/run/cameras/camera_rig_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using cameras_test::CameraRig;

struct FollowMix : CameraRig {
  FollowMix() {
    system->OnLevelSetUp(nullptr, nullptr);
    system->OnIngameStarted(false);
  }
  PelkoMixCam& mix = *system->FollowMixCam();
  float Weight(std::size_t child) const { return mixing->Weight(child); }
};

TEST_F(FollowMix, InstantMixClampsAndSetsBothWeights) {
  struct Case {
    float mix;
    float wide;  // child 1's weight, also the wanted mix
  };
  // Finite values are clamped, so 1.7 gives 1, but infinity is not treated as a large number: like
  // NaN it gives 0.
  const Case cases[] = {
      {0.25f, 0.25f},
      {0.0f, 0.0f},
      {1.0f, 1.0f},
      {-0.5f, 0.0f},
      {1.7f, 1.0f},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f},
      {std::numeric_limits<float>::infinity(), 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mix " << c.mix);
    mix.InstantMix(c.mix);
    EXPECT_FLOAT_EQ(Weight(1), c.wide);
    EXPECT_FLOAT_EQ(Weight(0), 1.0f - c.wide);
    EXPECT_FLOAT_EQ(mix.WantedMix(), c.wide);
  }
}

TEST_F(FollowMix, SetMixKeepsTheWeightsSummingToOne) {
  for (float value : {-3.0f, 0.4f, 5.0f}) {
    mix.SetMix(value);
    EXPECT_FLOAT_EQ(Weight(0) + Weight(1), 1.0f) << value;
  }
}

TEST_F(FollowMix, TheMixMovesTowardTheClampedWantedMixWithoutPassingIt) {
  mix.InstantMix(0.0f);
  mix.SetWantedMix(4.0f);  // a curve beyond its range
  float last = 0.0f;
  // Forty frames of 0.25 seconds make ten seconds, enough to settle within 0.001 of the clamped
  // goal, 1.
  for (int frame = 0; frame < 40; ++frame) {
    Frames(1);
    const float now = mix.CurrentMix();
    ASSERT_TRUE(std::isfinite(now));
    EXPECT_GE(now, last) << "frame " << frame;
    EXPECT_LE(now, 1.0f) << "frame " << frame;
    EXPECT_FLOAT_EQ(Weight(0) + Weight(1), 1.0f);
    last = now;
  }
  EXPECT_NEAR(last, 1.0f, 1e-3f);
  EXPECT_GT(mix.SmoothTime(), 0.0f);
}

TEST_F(FollowMix, OneFrameMovesOnlyPartWay) {
  mix.InstantMix(0.0f);
  mix.SetWantedMix(1.0f);
  Frames(1);
  EXPECT_GT(mix.CurrentMix(), 0.0f);
  EXPECT_LT(mix.CurrentMix(), 1.0f);
}

TEST_F(FollowMix, TheMixHoldsStillAtTimeScaleZero) {
  mix.InstantMix(0.3f);
  mix.SetWantedMix(0.3f);
  Frames(2);
  mix.SetWantedMix(1.0f);
  // A frame now has no scaled time. Smoothing that divided by it would make the mix NaN, and later
  // frames could not recover from that.
  runtime.GetClock().SetTimeScale(0.0f);
  Frames(5);
  EXPECT_FLOAT_EQ(mix.CurrentMix(), 0.3f);
  // Wanted and current mix are equal here, so the distance is zero as well as the time: the 0/0
  // case.
  mix.SetWantedMix(0.3f);
  Frames(3);
  EXPECT_FLOAT_EQ(mix.CurrentMix(), 0.3f);
  runtime.GetClock().SetTimeScale(1.0f);
  mix.SetWantedMix(1.0f);
  Frames(1);
  EXPECT_GT(mix.CurrentMix(), 0.3f);
}

TEST_F(FollowMix, InstantMixDropsTheSmoothingVelocity) {
  mix.InstantMix(0.0f);
  mix.SetWantedMix(1.0f);
  Frames(2);  // picks up speed toward 1
  // This also makes 0.5 the wanted mix, so only velocity left over from the two frames could still
  // move it.
  mix.InstantMix(0.5f);
  Frames(1);
  // Started again from rest at its target, it stays there.
  EXPECT_FLOAT_EQ(mix.CurrentMix(), 0.5f);
}

TEST_F(FollowMix, InvalidatePreviousStateReachesTheMixerAndBothViews) {
  Frames(1);
  mix.InvalidatePreviousState();
  EXPECT_FALSE(mixing->PreviousStateIsValid());
  EXPECT_FALSE(closeView->PreviousStateIsValid());
  EXPECT_FALSE(wideView->PreviousStateIsValid());
}

TEST(PelkoMixCamAlone, WithoutAMixingCameraItLogsAndDoesNothing) {
  engine::Runtime runtime;
  engine::SceneObject& object = runtime.CreateObject("mix");
  // Announced before AddComponent, because the object is already on and the mixer is looked for
  // during that call.
  test_support::ExpectErrorLog("no mixing camera");
  PelkoMixCam& mix = object.AddComponent<PelkoMixCam>();
  mix.InstantMix(0.5f);
  mix.InvalidatePreviousState();
  runtime.RunFrames(2, 0.25);
  EXPECT_FLOAT_EQ(mix.CurrentMix(), 0.0f);
}

}  // namespace
