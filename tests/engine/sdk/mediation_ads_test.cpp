// The show rules of the mediation ad layer, which hold with every driver: tests
// script the loaded state themselves and end ads with the driver-side raisers.

#include "engine/sdk/mediation_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::FullScreenAdKind;
using engine::MediationAds;

// A long step: 20 frames already cover 10 seconds.
constexpr double FRAME = 0.5;

// Notes each show but never ends one, so an ad stays up until the test calls RaiseClosed or
// RaiseShowFailed.
struct RecordingDriver : engine::MediationAdsDriver {
  std::vector<std::string> shows;
  void OnShowStarted(FullScreenAdKind kind, const std::string& placement) override {
    shows.push_back((kind == FullScreenAdKind::Interstitial ? "interstitial " : "rewarded ") + placement);
  }
};

class MediationAdsShows : public testing::Test {
 protected:
  engine::Runtime runtime;
  MediationAds& ads = MediationAds::Of(runtime);
  RecordingDriver driver;
  std::vector<std::string> events;

  void SetUp() override {
    ads.SetDriver(&driver);
    // Builds a listener that logs its label and the placement. The label is captured by copy
    // because the listener is called long after SetUp has returned.
    const auto record = [this](std::string what) {
      return [this, what](const std::string& placement) { events.push_back(what + " " + placement); };
    };
    ads.onInterstitialShowFailed.AddListener(record("interstitial show failed"));
    ads.onInterstitialClosed.AddListener(record("interstitial closed"));
    ads.onRewardedVideoShowFailed.AddListener(record("rewarded show failed"));
    ads.onRewardedVideoClosed.AddListener(record("rewarded closed"));
    ads.onRewardedVideoAvailabilityChanged.AddListener(
        [this](bool available) { events.push_back(available ? "available" : "unavailable"); });
  }

  // Clears the events last, so the "available" from loading a rewarded video, and whatever came
  // before it, stays out of the lists compared later.
  void Load(FullScreenAdKind kind) {
    if (kind == FullScreenAdKind::Interstitial) {
      ads.SetInterstitialLoaded(true);
    } else {
      ads.SetRewardedVideoLoaded(true);
    }
    events.clear();
  }
  void Show(FullScreenAdKind kind, const std::string& placement) {
    if (kind == FullScreenAdKind::Interstitial) {
      ads.ShowInterstitial(placement);
    } else {
      ads.ShowRewardedVideo(placement);
    }
  }
  bool Loaded(FullScreenAdKind kind) const {
    return kind == FullScreenAdKind::Interstitial ? ads.IsInterstitialAvailable() : ads.IsRewardedVideoAvailable();
  }
  // These words must match the labels given to record() and the prefixes in RecordingDriver, as
  // expected entries are put together from them.
  static std::string Name(FullScreenAdKind kind) {
    return kind == FullScreenAdKind::Interstitial ? "interstitial" : "rewarded";
  }
};

constexpr FullScreenAdKind KINDS[] = {FullScreenAdKind::Interstitial, FullScreenAdKind::RewardedVideo};

TEST_F(MediationAdsShows, AShowWithNothingLoadedFailsOnTheNextFrameStep) {
  for (FullScreenAdKind kind : KINDS) {
    // Drops the failure logged by the pass before.
    events.clear();
    Show(kind, "Gate");
    EXPECT_TRUE(events.empty()) << Name(kind) << ": the failure is posted, not raised inside the call";
    runtime.Frame(FRAME);
    EXPECT_EQ(events, std::vector<std::string>{Name(kind) + " show failed Gate"});
    EXPECT_FALSE(ads.IsFullScreenAdShowing());
    EXPECT_FALSE(ads.LastFullScreenAdEnd()) << "no ad left the screen";
    EXPECT_TRUE(driver.shows.empty());
  }
}

TEST_F(MediationAdsShows, AShowUsesTheLoadedAdUpAndTellsTheDriver) {
  ads.SetRewardedVideoLoaded(true);
  EXPECT_EQ(events, std::vector<std::string>{"available"});
  // The state is already true, so this second call must add no event.
  ads.SetRewardedVideoLoaded(true);
  EXPECT_EQ(events.size(), 1u) << "announced on a change only";
  for (FullScreenAdKind kind : KINDS) {
    Load(kind);
    Show(kind, "LevelDone");
    EXPECT_FALSE(Loaded(kind));
    EXPECT_TRUE(ads.IsFullScreenAdShowing());
    EXPECT_EQ(driver.shows.back(), Name(kind) + " LevelDone");
    ads.RaiseClosed(kind, "LevelDone");
  }
  // Load clears the list on each pass, so only the last one, the rewarded video, is left here: the
  // show announces "unavailable", then RaiseClosed adds the close.
  EXPECT_EQ(events, (std::vector<std::string>{"unavailable", "rewarded closed LevelDone"}))
      << "using the rewarded video up announces that none is available";
}

TEST_F(MediationAdsShows, AShowWhileAnotherAdIsUpFailsAndLeavesThatAdOnScreen) {
  for (FullScreenAdKind second : KINDS) {
    Load(FullScreenAdKind::Interstitial);
    Show(FullScreenAdKind::Interstitial, "LevelDone");
    // The first show used its interstitial up, so one can be loaded again while that ad is still
    // on screen. The second show therefore fails because of the ad that is up, not for want of a
    // loaded one.
    Load(second);
    Show(second, "Revive");
    runtime.Frame(FRAME);
    // The failure is the only entry: for a rewarded video an "unavailable" would mean that the
    // refused show had used it up.
    EXPECT_EQ(events, std::vector<std::string>{Name(second) + " show failed Revive"});
    EXPECT_TRUE(Loaded(second)) << "a refused show uses nothing up";
    EXPECT_TRUE(ads.IsFullScreenAdShowing());
    EXPECT_EQ(driver.shows.size(), 1u);
    // The ad has to leave the screen here, or the first show of the next pass would be refused as
    // well.
    ads.RaiseClosed(FullScreenAdKind::Interstitial, "LevelDone");
    driver.shows.clear();
    // The refused show left its ad loaded, so both kinds are unloaded to start the next pass from
    // nothing.
    ads.SetInterstitialLoaded(false);
    ads.SetRewardedVideoLoaded(false);
  }
}

TEST_F(MediationAdsShows, TheAdLeavesTheScreenAtItsCloseOrShowFailureAtTheRealTimeThen) {
  runtime.GetClock().SetTimeScale(0.0f);  // the game holds time at 0 under a full-screen ad
  for (bool closed : {true, false}) {
    Load(FullScreenAdKind::RewardedVideo);
    Show(FullScreenAdKind::RewardedVideo, "Revive");
    // Three frames add 1.5 seconds of real time while scaled time stands still, so an end stamped
    // with scaled time would not match below.
    runtime.RunFrames(3, FRAME);
    EXPECT_TRUE(ads.IsFullScreenAdShowing());
    if (closed) {
      ads.RaiseClosed(FullScreenAdKind::RewardedVideo, "Revive");
    } else {
      ads.RaiseShowFailed(FullScreenAdKind::RewardedVideo, "Revive");
    }
    EXPECT_FALSE(ads.IsFullScreenAdShowing());
    // No frame runs between the raiser and this check, so the two times must be exactly equal.
    EXPECT_EQ(ads.LastFullScreenAdEnd(), runtime.GetClock().RealTime());
    EXPECT_EQ(events, (std::vector<std::string>{"unavailable",
                                                closed ? "rewarded closed Revive" : "rewarded show failed Revive"}));
  }
}

TEST_F(MediationAdsShows, WithoutADriverNothingLoadsOrEnds) {
  ads.SetDriver(nullptr);
  // The banner calls have no result to check; they only have to work without a driver and raise
  // none of the recorded events.
  ads.LoadBanner(engine::BannerPosition::Top, engine::Color(0.0f));
  ads.ShowBanner();
  ads.HideBanner();
  ads.SetInterstitialLoaded(true);
  ads.ShowInterstitial("Gate");
  runtime.RunFrames(20, FRAME);
  EXPECT_TRUE(ads.IsFullScreenAdShowing()) << "the ad stays until a test ends it";
  EXPECT_FALSE(ads.IsRewardedVideoAvailable());
  // SetUp adds no listener for interstitial availability, so the load above leaves no entry; a
  // close or a failed show would.
  EXPECT_TRUE(events.empty());
}

}  // namespace
