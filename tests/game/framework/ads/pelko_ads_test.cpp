/*
 * Pins the order in which the dummy ads raise events and run callbacks. A watcher writes events
 * into the same list as the test's callbacks, so one comparison covers both. The dummy finishes
 * everything before its call returns, so no frames are run. A second, bare implementation shows
 * what the base class's raisers do with and without listeners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/ads/pelko_ads_dummy.h"

namespace {

using PelkoBase::PelkoAdsDummy;
using Calls = std::vector<std::string>;

// Listens to every ads event, writing "<event>:<argument>" in order.
struct AdsWatcher {
  // Not owned; the list must outlive the watcher and any ads object still holding its listeners.
  Calls* calls;
  void OnReady(bool ready) { calls->push_back(std::string("ReadyChanged:") + (ready ? "true" : "false")); }
  void OnOpened(std::string placement) { calls->push_back("InterstitialOpened:" + placement); }
  void OnClosed(std::string placement) { calls->push_back("InterstitialClosed:" + placement); }
  void OnRewardedStarted(std::string placement) { calls->push_back("RewardedStarted:" + placement); }
  void OnRewardedOpened(std::string placement) { calls->push_back("RewardedOpened:" + placement); }
  void OnAvailability(bool available) {
    calls->push_back(std::string("Availability:") + (available ? "true" : "false"));
  }

  // The listeners are bound to this address, so the watcher must not be moved or copied elsewhere
  // while the ads can still raise events.
  void Watch(PelkoBase::PelkoAds& ads) {
    ads.OnRewardVideoReadyChanged.AddListener(engine::Listener<bool>::Bind(this, &AdsWatcher::OnReady));
    ads.InterstitialOpened.AddListener(engine::Listener<std::string>::Bind(this, &AdsWatcher::OnOpened));
    ads.InterstitialClosed.AddListener(engine::Listener<std::string>::Bind(this, &AdsWatcher::OnClosed));
    ads.RewardedVideoAdStarted.AddListener(engine::Listener<std::string>::Bind(this, &AdsWatcher::OnRewardedStarted));
    ads.RewardedVideoAdOpened.AddListener(engine::Listener<std::string>::Bind(this, &AdsWatcher::OnRewardedOpened));
    ads.RewardVideoAvailabilityChanged.AddListener(engine::Listener<bool>::Bind(this, &AdsWatcher::OnAvailability));
  }
};

// Exposes two raisers and counts how often readiness is asked.
class ProbeAds final : public PelkoBase::PelkoAds {
 public:
  void ShowBanner(const std::string&) override {}
  void HideBanner() override {}
  void ShowInterstitial(const std::string&, Callback) override {}
  bool CanShowInterstitial() override { return false; }
  bool IsRewardedVideoReady() override {
    // Counting makes visible whether a raiser asked for readiness at all, which its event alone
    // cannot show.
    ++readyQueries;
    return false;
  }
  void SuggestRewardedVideo(const std::string&) override {}
  void ShowRewardVideo(const std::string&, Callback, Callback) override {}

  using PelkoAds::TriggerInterstitialShowFailed;
  using PelkoAds::TriggerOnRewardedVideoReadyChanged;
  int readyQueries = 0;
};

class FrameworkAdsDummy : public testing::Test {
 protected:
  PelkoAdsDummy ads;
  Calls calls;
  AdsWatcher watcher{&calls};
};

TEST_F(FrameworkAdsDummy, RewardVideoSucceedsInsideTheCallThenReportsAvailability) {
  watcher.Watch(ads);
  ads.ShowRewardVideo(
      "Revive", [&] { calls.push_back("success"); }, [&] { calls.push_back("fail"); });
  // Success comes after both video events but before availability, and the fail callback does not
  // run.
  EXPECT_EQ(calls, (Calls{"RewardedOpened:Revive", "RewardedStarted:Revive", "success", "Availability:true"}));
}

TEST_F(FrameworkAdsDummy, InterstitialRaisesBothEventsThenCallsDone) {
  watcher.Watch(ads);
  ads.ShowInterstitial("LevelDone", [&] { calls.push_back("done"); });
  EXPECT_EQ(calls, (Calls{"InterstitialOpened:LevelDone", "InterstitialClosed:LevelDone", "done"}));
  // The dummy answers that it cannot show an interstitial, yet a direct call still runs through to
  // the done callback, so a caller waiting on that is not left hanging.
  EXPECT_FALSE(ads.CanShowInterstitial());
}

TEST_F(FrameworkAdsDummy, MissingCallbacksAndListenersAreFine) {
  ads.ShowInterstitial("Gate", nullptr);
  ads.ShowRewardVideo("OpenGift", nullptr, nullptr);
  // The watcher was never attached, so this stays empty; the point is that null callbacks are
  // skipped, not called.
  EXPECT_TRUE(calls.empty());
}

TEST_F(FrameworkAdsDummy, RemovedListenersHearNothing) {
  watcher.Watch(ads);
  // Removal works with a newly bound listener, so it matches by target and method, and callers
  // need not keep the first one.
  ads.InterstitialOpened.RemoveListener(engine::Listener<std::string>::Bind(&watcher, &AdsWatcher::OnOpened));
  ads.ShowInterstitial("Gate", nullptr);
  EXPECT_EQ(calls, (Calls{"InterstitialClosed:Gate"}));
}

TEST(FrameworkAdsRaisers, ARaiserWithoutListenersDoesNothing) {
  ProbeAds ads;
  ads.TriggerOnRewardedVideoReadyChanged();
  ads.TriggerInterstitialShowFailed("Gate");
  // With nobody listening, the raiser must not even query readiness; with one listener it asks
  // once and passes the answer on.
  EXPECT_EQ(ads.readyQueries, 0);

  Calls calls;
  AdsWatcher watcher{&calls};
  watcher.Watch(ads);
  ads.TriggerOnRewardedVideoReadyChanged();
  EXPECT_EQ(ads.readyQueries, 1);
  EXPECT_EQ(calls, (Calls{"ReadyChanged:false"}));
}

}  // namespace
