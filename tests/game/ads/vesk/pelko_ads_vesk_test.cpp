#include "game/ads/pelko_ads_vesk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/ads/vesk/ads_scene.h"
#include "tests/support/log_capture.h"

namespace {

using ads_test::AdsScene;
using ads_test::FullScreenAdKind;
using ads_test::Outcome;

// ---- Pacing ------------------------------------------------------------------------------

struct PacingCase {
  const char* name;
  nlohmann::json remote;
  int level;
  double secondsSinceLaunch;  // lastTimeIS is 0 at launch
  bool loaded;
  bool allowed;
};

class InterstitialPacing : public testing::TestWithParam<PacingCase> {};

TEST_P(InterstitialPacing, AllowsByLevelTimeAndTheRemoteValues) {
  const PacingCase& c = GetParam();
  AdsScene scene;
  scene.SetRemote(c.remote);
  scene.save->SetLevel(c.level);
  Ads::PelkoAdsVesk& facade = scene.MakeFacade();
  scene.Run(c.secondsSinceLaunch - scene.Now());
  ASSERT_DOUBLE_EQ(scene.Now(), c.secondsSinceLaunch);
  scene.ads.SetInterstitialLoaded(c.loaded);
  EXPECT_EQ(facade.CanShowInterstitial(), c.allowed);
}

const nlohmann::json DEFAULTS = nlohmann::json::object();
const nlohmann::json FIRST_LEVELS_20 = {{"B_FIRST_LEVELS_SPECIFIC_IS_INTERVAL", true},
                                        {"F_FIRST_LEVELS_IS_INTERVAL", 20.0}};

INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialPacing,
    testing::Values(PacingCase{"Level1Defaults", DEFAULTS, 1, 100.0, true, false},
                    PacingCase{"Level2Defaults", DEFAULTS, 2, 40.0, true, true},
                    PacingCase{"Level3After40s", DEFAULTS, 3, 40.0, true, true},
                    PacingCase{"Level3After39s", DEFAULTS, 3, 39.0, true, false},
                    PacingCase{"NoneLoaded", DEFAULTS, 3, 100.0, false, false},
                    PacingCase{"RemoteMinLevelAbove", {{"I_IS_MIN_LEVEL", 4}}, 3, 100.0, true, false},
                    PacingCase{"RemoteMinLevelReached", {{"I_IS_MIN_LEVEL", 4}}, 4, 100.0, true, true},
                    PacingCase{"RemoteIntervalPassed", {{"F_IS_INTERVAL", 10.0}}, 3, 10.0, true, true},
                    PacingCase{"RemoteIntervalNotPassed", {{"F_IS_INTERVAL", 10.0}}, 3, 9.5, true, false},
                    PacingCase{"FirstLevelsOwnInterval", FIRST_LEVELS_20, 5, 20.0, true, true},
                    PacingCase{"FirstLevelsOwnIntervalLevel1", FIRST_LEVELS_20, 1, 20.0, true, false},
                    PacingCase{"Level6UsesTheMainInterval", FIRST_LEVELS_20, 6, 20.0, true, false},
                    PacingCase{"Level6AfterTheMainInterval", FIRST_LEVELS_20, 6, 40.0, true, true},
                    PacingCase{"FirstLevelsIntervalSwitchedOff",
                               {{"B_FIRST_LEVELS_SPECIFIC_IS_INTERVAL", false}, {"F_FIRST_LEVELS_IS_INTERVAL", 20.0}},
                               3,
                               20.0,
                               true,
                               false}),
    [](const testing::TestParamInfo<PacingCase>& caseInfo) { return std::string(caseInfo.param.name); });

// The interval runs from the last interstitial end or rewarded-video reward, on real time.
TEST(InterstitialPacing, RunsFromTheLastEndOrReward) {
  for (const bool byReward : {false, true}) {
    SCOPED_TRACE(byReward ? "rewarded video" : "interstitial");
    AdsScene scene;
    Ads::PelkoAdsVesk& facade = scene.MakeFacade();
    scene.Run(100.0 - scene.Now());
    Outcome outcome;
    if (byReward) {
      scene.ads.SetRewardedVideoLoaded(true);
      facade.ShowRewardVideo("Revive", outcome.Success(), outcome.Fail());
      scene.ads.onRewardedVideoRewarded.Invoke("Revive", "Revive", 1);
      scene.ads.RaiseClosed(FullScreenAdKind::RewardedVideo, "Revive");
    } else {
      scene.ads.SetInterstitialLoaded(true);
      facade.ShowInterstitial("LevelDone", outcome.Done());
      scene.Run(3.0);  // game time stands still, real time does not
      scene.ads.RaiseClosed(FullScreenAdKind::Interstitial, "LevelDone");
    }
    EXPECT_DOUBLE_EQ(facade.LastTimeIS(), scene.Now());
    scene.ads.SetInterstitialLoaded(true);
    scene.Run(10.0);
    EXPECT_FALSE(facade.CanShowInterstitial()) << "10 s of 40";
    Outcome refused;
    facade.ShowInterstitial("LevelDone", refused.Done());
    EXPECT_EQ(refused.done, 1) << "a refused request completes at once";
    EXPECT_TRUE(scene.ads.IsInterstitialAvailable()) << "nothing was shown";
    scene.Run(30.0);
    EXPECT_TRUE(facade.CanShowInterstitial());
  }
}

// ---- Interstitials -------------------------------------------------------------------------

// Both ends of an interstitial: the game's time stands still while it is up, and the
// done callback runs once at its end, with the facade's events around it.
TEST(Interstitial, FreezesTimeUntilItsEndAndCompletesOnce) {
  for (const bool closed : {true, false}) {
    for (const bool posted : {false, true}) {
      SCOPED_TRACE(std::string(closed ? "closed" : "show failed") + (posted ? ", posted" : ", at once"));
      AdsScene scene;
      scene.ads.SetInterstitialLoaded(true);
      Ads::PelkoAdsVesk& facade = scene.MakeFacade();
      std::vector<std::string> events;
      facade.InterstitialOpened.AddListener(engine::Listener<std::string>(
          [&events](const std::string& placement) { events.push_back("opened " + placement); }));
      facade.InterstitialClosed.AddListener(engine::Listener<std::string>(
          [&events](const std::string& placement) { events.push_back("closed " + placement); }));
      facade.InterstitialShowFailed.AddListener(engine::Listener<std::string>(
          [&events](const std::string& placement) { events.push_back("failed " + placement); }));
      scene.Run(40.0);
      Outcome outcome;
      facade.ShowInterstitial("LevelFail", [&] {
        events.push_back("done");
        ++outcome.done;
      });
      EXPECT_EQ(scene.TimeScale(), 0.0f);
      EXPECT_TRUE(scene.ads.IsFullScreenAdShowing());
      scene.ads.onInterstitialOpened.Invoke("LevelFail");
      const auto end = [&scene, closed] {
        if (closed) {
          scene.ads.RaiseClosed(FullScreenAdKind::Interstitial, "LevelFail");
        } else {
          scene.ads.RaiseShowFailed(FullScreenAdKind::Interstitial, "LevelFail");
        }
      };
      if (posted) {
        scene.ads.Post(end);
        EXPECT_EQ(outcome.done, 0);
        scene.runtime.Frame(AdsScene::DT);
      } else {
        end();
      }
      EXPECT_EQ(scene.TimeScale(), 1.0f);
      EXPECT_EQ(events, (std::vector<std::string>{"opened LevelFail", "done",
                                                  std::string(closed ? "closed" : "failed") + " LevelFail"}));
      end();  // a second end of the same ad is not the facade's any more
      EXPECT_EQ(outcome.done, 1);
    }
  }
}

// A request made inside the done callback is paced from the end that ran it:
// lastTimeIS is recorded before the callback.
TEST(Interstitial, ARequestInsideTheCallbackIsPacedLikeAnyOther) {
  AdsScene scene;
  scene.ads.SetInterstitialLoaded(true);
  Ads::PelkoAdsVesk& facade = scene.MakeFacade();
  scene.Run(40.0);
  Outcome inner;
  facade.ShowInterstitial("LevelFail", [&] {
    scene.ads.SetInterstitialLoaded(true);  // the next one has loaded meanwhile
    facade.ShowInterstitial("BeforeMainMenu", inner.Done());
  });
  scene.ads.RaiseClosed(FullScreenAdKind::Interstitial, "LevelFail");
  EXPECT_EQ(inner.done, 1) << "refused at once: 0 s since the last end";
  EXPECT_FALSE(scene.ads.IsFullScreenAdShowing());
  EXPECT_EQ(scene.TimeScale(), 1.0f);
}

// A new request completes the pending one first; the old ad's end then completes nothing.
TEST(Interstitial, ANewRequestCompletesThePendingOneFirst) {
  AdsScene scene;
  scene.ads.SetInterstitialLoaded(true);
  Ads::PelkoAdsVesk& facade = scene.MakeFacade();
  scene.Run(40.0);
  std::vector<std::string> order;
  facade.ShowInterstitial("Gate", [&order] { order.push_back("first"); });
  facade.ShowInterstitial("FinishLine", [&order] { order.push_back("second"); });
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"})) << "the second cannot show over the first";
  EXPECT_EQ(scene.TimeScale(), 0.0f) << "the first ad is still up";
  scene.ads.RaiseClosed(FullScreenAdKind::Interstitial, "Gate");
  EXPECT_EQ(order.size(), 2u);
  EXPECT_EQ(scene.TimeScale(), 1.0f);
}

// A load failure while the interstitial is up is the next ad's; one while the
// request waits with no ad on screen ends the request.
TEST(Interstitial, ALoadFailureEndsOnlyARequestWithNoAdOnScreen) {
  AdsScene scene;
  scene.ads.SetInterstitialLoaded(true);
  Ads::PelkoAdsVesk& facade = scene.MakeFacade();
  scene.Run(40.0);
  Outcome onScreen;
  facade.ShowInterstitial("LevelDone", onScreen.Done());
  scene.ads.onInterstitialLoadFailed.Invoke("no fill");
  EXPECT_EQ(onScreen.done, 0);
  EXPECT_EQ(scene.TimeScale(), 0.0f);
  scene.ads.RaiseClosed(FullScreenAdKind::Interstitial, "LevelDone");
  EXPECT_EQ(onScreen.done, 1);

  // Another full-screen ad (a video of the UI kit's service) is up: the SDK refuses the
  // show and posts its failure; the video closes and a load failure comes first.
  scene.Run(40.0);
  scene.ads.SetInterstitialLoaded(true);
  scene.ads.SetRewardedVideoLoaded(true);
  scene.ads.ShowRewardedVideo("Gift");
  Outcome refused;
  facade.ShowInterstitial("Gate", refused.Done());
  EXPECT_EQ(scene.TimeScale(), 0.0f);
  scene.ads.RaiseClosed(FullScreenAdKind::RewardedVideo, "Gift");
  scene.ads.onInterstitialLoadFailed.Invoke("no fill");
  EXPECT_EQ(refused.done, 1);
  EXPECT_EQ(scene.TimeScale(), 1.0f);
  const double pacedFrom = facade.LastTimeIS();
  scene.runtime.Frame(AdsScene::DT);  // the posted show failure: no longer the facade's
  EXPECT_EQ(refused.done, 1);
  EXPECT_DOUBLE_EQ(facade.LastTimeIS(), pacedFrom);
}

// ---- Watchdog ------------------------------------------------------------------------------

// A service that never ends its ad: 60 s of real time later the game runs again,
// with an error line, and the request fails for its caller; the late end changes nothing.
TEST(TimeFreezeWatchdog, EndsAnAdThatNeverEnds) {
  for (const FullScreenAdKind kind : {FullScreenAdKind::Interstitial, FullScreenAdKind::RewardedVideo}) {
    SCOPED_TRACE(kind == FullScreenAdKind::Interstitial ? "interstitial" : "rewarded video");
    test_support::ClearLog();
    AdsScene scene;
    scene.ads.SetInterstitialLoaded(true);
    scene.ads.SetRewardedVideoLoaded(true);
    Ads::PelkoAdsVesk& facade = scene.MakeFacade();
    scene.Run(40.0);
    Outcome outcome;
    if (kind == FullScreenAdKind::Interstitial) {
      facade.ShowInterstitial("Gate", outcome.Done());
    } else {
      facade.ShowRewardVideo("Revive", outcome.Success(), outcome.Fail());
    }
    scene.Run(Ads::TimeFreezeWatchdog::LIMIT - 1.0);
    EXPECT_EQ(scene.TimeScale(), 0.0f);
    test_support::ExpectErrorLog("sent no end within 60 s");
    scene.Run(1.0 + AdsScene::DT);
    EXPECT_EQ(scene.TimeScale(), 1.0f);
    EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 1);
    EXPECT_EQ(outcome.done + outcome.fail, 1);
    EXPECT_EQ(outcome.success, 0);
    scene.ads.onRewardedVideoRewarded.Invoke("Revive", "Revive", 1);
    scene.ads.RaiseClosed(kind, kind == FullScreenAdKind::Interstitial ? "Gate" : "Revive");
    EXPECT_EQ(outcome.done + outcome.fail + outcome.success, 1);
  }
}

TEST(TimeFreezeWatchdog, StaysQuietForAdsThatEnd) {
  AdsScene scene;
  Ads::PelkoAdsVesk& facade = scene.MakeFacade();
  for (int i = 0; i < 3; ++i) {
    scene.Run(40.0);
    scene.ads.SetInterstitialLoaded(true);
    facade.ShowInterstitial("LevelDone", {});
    scene.Run(30.0);
    scene.ads.RaiseClosed(FullScreenAdKind::Interstitial, "LevelDone");
  }
  scene.Run(61.0);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
  EXPECT_EQ(scene.TimeScale(), 1.0f);
}

// ---- Set-up -------------------------------------------------------------------------------

// Made before the SDK is ready, the facade hears nothing until the SDK's initialised event.
TEST(PelkoAdsVeskSetUp, WaitsForTheSdk) {
  AdsScene scene;
  scene.SetRemote({{"B_BANNER_SCREEN_TOP", true}});
  scene.facade = std::make_unique<Ads::PelkoAdsVesk>(scene.runtime);
  std::vector<bool> availability;
  scene.facade->RewardVideoAvailabilityChanged.AddListener(
      engine::Listener<bool>([&availability](bool available) { availability.push_back(available); }));
  EXPECT_EQ(scene.facade->BannerPosition(), engine::BannerPosition::Bottom);
  scene.ads.SetRewardedVideoLoaded(true);
  EXPECT_TRUE(availability.empty());
  scene.InitializeSdk();
  EXPECT_EQ(scene.facade->BannerPosition(), engine::BannerPosition::Top);
  scene.ads.SetRewardedVideoLoaded(false);
  EXPECT_EQ(availability, std::vector<bool>{false});
}

}  // namespace
