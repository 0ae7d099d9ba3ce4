// Sounds and music duck under every kind of full-screen ad and come back when
// it has gone, smoothly, over real time.

#include "game/presentation/ad_ducking.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/runtime.h"
#include "engine/sdk/app_open_ad_network.h"
#include "engine/sdk/mediation_ads.h"

namespace {

/// The runtime's audio kit, made silent: no device, channels that keep time with the frames.
engine::Audio& SilentKit(engine::Runtime& runtime) {
  engine::AudioOutput::Of(runtime).silent = true;
  return engine::Audio::Of(runtime);
}

// Powers of two keep the sums free of rounding: four frames of 0.0625 make exactly 0.25 seconds.
constexpr double kFrame = 0.0625;  // exact in binary
constexpr float kLevel = 0.25f;
constexpr float kSeconds = 0.25f;  // four frames down, four back

// One way an ad can come and go. The test body calls only show and end, so it runs the same checks
// whichever SDK class raises the events.
struct AdKind {
  const char* name;
  std::function<void(engine::Runtime&)> show;
  std::function<void(engine::Runtime&)> end;
};

class AdDuckingTest : public testing::TestWithParam<AdKind> {
 protected:
  // The values are set before any frame runs, so the ducking is timed with the test's numbers from
  // its first frame.
  AdDuckingTest() {
    engine::SceneObject& object = runtime.CreateObject("AdDucking");
    AdDucking& ducking = object.AddComponent<AdDucking>();
    ducking.level = kLevel;
    ducking.seconds = kSeconds;
  }

  engine::Runtime runtime;
  // Must stay below runtime: members are initialised in declaration order, and this reference is
  // taken from it.
  engine::Audio& audio = SilentKit(runtime);
};

TEST_P(AdDuckingTest, TheSoundGoesDownUnderTheAdAndComesBackAfterIt) {
  runtime.RunFrames(2, kFrame);
  EXPECT_FLOAT_EQ(audio.DuckLevel(), 1.0f) << "no ad, no ducking";

  GetParam().show(runtime);
  // Each frame covers 0.0625 / 0.25, a quarter of the way, so two frames lead from 1.0 to 1 - 0.75
  // * 0.5 = 0.625.
  runtime.RunFrames(2, kFrame);  // the first frame sees the ad: half of the way in two
  EXPECT_FLOAT_EQ(audio.DuckLevel(), 1.0f - (1.0f - kLevel) * 0.5f) << "on its way down";
  // Two of these frames finish the fade; the other eight show that the level holds and does not
  // drift.
  runtime.RunFrames(10, kFrame);
  EXPECT_FLOAT_EQ(audio.DuckLevel(), kLevel) << "down while the ad is up";

  GetParam().end(runtime);
  // The way back runs at the same pace: 0.25 + 0.75 * 0.5 = 0.625 after two frames.
  runtime.RunFrames(2, kFrame);
  EXPECT_FLOAT_EQ(audio.DuckLevel(), kLevel + (1.0f - kLevel) * 0.5f) << "on its way back";
  // Two frames would reach 1.0; the third shows that the level stops there.
  runtime.RunFrames(3, kFrame);
  EXPECT_FLOAT_EQ(audio.DuckLevel(), 1.0f) << "back";
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Ads, AdDuckingTest,
    testing::Values(AdKind{"Interstitial",
                           [](engine::Runtime& r) {
                             engine::MediationAds::Of(r).SetInterstitialLoaded(true);
                             engine::MediationAds::Of(r).ShowInterstitial("LevelEnd");
                           },
                           [](engine::Runtime& r) {
                             engine::MediationAds::Of(r).RaiseClosed(engine::FullScreenAdKind::Interstitial,
                                                                     "LevelEnd");
                           }},
                    AdKind{"RewardedVideo",
                           [](engine::Runtime& r) {
                             engine::MediationAds::Of(r).SetRewardedVideoLoaded(true);
                             engine::MediationAds::Of(r).ShowRewardedVideo("Revive");
                           },
                           [](engine::Runtime& r) {
                             // This case ends with a failed show instead of a close, so the sound
                             // must come back on that event too.
                             engine::MediationAds::Of(r).RaiseShowFailed(engine::FullScreenAdKind::RewardedVideo,
                                                                         "Revive");
                           }},
                    AdKind{"AppOpen",
                           [](engine::Runtime& r) {
                             engine::AppOpenAdNetwork::Of(r).RaiseLoaded("unit");
                             engine::AppOpenAdNetwork::Of(r).ShowAppOpenAd("unit");
                           },
                           [](engine::Runtime& r) { engine::AppOpenAdNetwork::Of(r).RaiseHidden("unit"); }}),
    [](const testing::TestParamInfo<AdKind>& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
