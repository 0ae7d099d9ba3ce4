/*
 * Checks how the rewarded-video service relays a video from request to end, with most of the ad
 * SDK's signals raised by the test itself. ServiceScene turns the service's events into text lines
 * in one list, so a test compares content and order in a single step. A test requests a video
 * through the service, raises start, reward, close or failure on scene.ads, and then looks at the
 * lines and at whether the service still counts a video as showing.
 */
#include "game/ads/pelko_reward_video_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/app/config/remote_config.h"
#include "tests/game/ads/vesk/ads_scene.h"
#include "tests/support/log_capture.h"

namespace {

using ads_test::AdsScene;
using ads_test::FullScreenAdKind;

/// The service with every event recorded as a line.
class ServiceScene : public AdsScene {
 public:
  ServiceScene() {
    // The listener keeps the pointer, not a copy of the text, and outlives this constructor, so
    // pass string literals.
    const auto record = [this](const char* what) {
      return engine::Listener<std::string>(
          [this, what](const std::string& placement) { events.push_back(std::string(what) + " " + placement); });
    };
    service.OnRewardedVideoAdSuggested.AddListener(record("suggested"));
    service.OnRewardedVideoAdStarted.AddListener(record("started"));
    service.OnRewardedVideoAdClicked.AddListener(record("clicked"));
    service.OnRewardedVideoAdClosed.AddListener(record("closed"));
    service.OnRewardedVideoAdShowFailed.AddListener(record("failed"));
    // The SDK's signal carries the placement first, the service's event last: Invoke("ItemShop",
    // "coins", 5) becomes "rewarded coins 5 ItemShop".
    service.OnRewardedVideoAdRewarded.AddListener(engine::Listener<std::string, int, std::string>(
        [this](const std::string& name, int amount, const std::string& placement) {
          events.push_back("rewarded " + name + " " + std::to_string(amount) + " " + placement);
        }));
    service.OnRewardedVideoAvailabilityChanged.AddListener(
        engine::Listener<bool>([this](bool available) { events.push_back(available ? "available" : "gone"); }));
  }

  // Constructed after the base class, whose runtime it takes, and before the constructor body,
  // which can therefore add listeners to it.
  Ads::PelkoRewardVideoService service{runtime};
  std::vector<std::string> events;
};

TEST(PelkoRewardVideoService, RelaysItsVideoFromRequestToClose) {
  ServiceScene scene;
  scene.ads.SetRewardedVideoLoaded(true);
  EXPECT_TRUE(scene.service.IsRewardedVideoAdAvailable());
  scene.service.InformAdVideoSuggested("ItemShop");
  ASSERT_TRUE(scene.service.ShowRewardedVideo("ItemShop"));
  EXPECT_TRUE(scene.service.IsRewardedVideoAdShowing());
  EXPECT_EQ(scene.service.CurrentRewardedVideoAdPlacement(), "ItemShop");
  EXPECT_EQ(scene.TimeScale(), 1.0f) << "the service leaves the game's time alone";
  scene.ads.onRewardedVideoStarted.Invoke("ItemShop");
  scene.ads.onRewardedVideoClicked.Invoke("ItemShop");
  scene.ads.onRewardedVideoRewarded.Invoke("ItemShop", "coins", 5);
  EXPECT_EQ(scene.service.CurrentRewardedVideoAdPlacement(), "ItemShop") << "kept through the reward";
  scene.ads.RaiseClosed(FullScreenAdKind::RewardedVideo, "ItemShop");
  EXPECT_FALSE(scene.service.IsRewardedVideoAdShowing());
  EXPECT_EQ(scene.service.CurrentRewardedVideoAdPlacement(), "");
  // "gone" stands between the suggestion and the start because showing a video uses up the loaded
  // one; the test never unloads it by hand.
  EXPECT_EQ(scene.events,
            (std::vector<std::string>{"available", "suggested ItemShop", "gone", "started ItemShop", "clicked ItemShop",
                                      "rewarded coins 5 ItemShop", "closed ItemShop"}));
  EXPECT_EQ(scene.tracked.at(0)["name"], "rewarded_video_suggested");
  EXPECT_EQ(scene.tracked.at(0)["placement"], "ItemShop");
}

// One video at a time, until its close or failure: also between the reward and
// the close, when the SDK still has the ad on screen.
TEST(PelkoRewardVideoService, RefusesASecondVideoUntilTheFirstHasEnded) {
  for (const bool failed : {false, true}) {
    SCOPED_TRACE(failed ? "show failed" : "closed");
    ServiceScene scene;
    scene.ads.SetRewardedVideoLoaded(true);
    ASSERT_TRUE(scene.service.ShowRewardedVideo("Gift"));
    // Announced before each call that logs it; the text names the refused placement first and the
    // one on screen second.
    test_support::ExpectErrorLog("Can't display RV:Chest now, there's another RV:Gift showing.");
    EXPECT_FALSE(scene.service.ShowRewardedVideo("Chest"));
    scene.ads.onRewardedVideoRewarded.Invoke("Gift", "coins", 1);
    EXPECT_TRUE(scene.service.IsRewardedVideoAdShowing());
    test_support::ExpectErrorLog("Can't display RV:Chest now, there's another RV:Gift showing.");
    EXPECT_FALSE(scene.service.ShowRewardedVideo("Chest"));
    if (failed) {
      scene.ads.RaiseShowFailed(FullScreenAdKind::RewardedVideo, "Gift");
    } else {
      scene.ads.RaiseClosed(FullScreenAdKind::RewardedVideo, "Gift");
    }
    EXPECT_FALSE(scene.service.IsRewardedVideoAdShowing());
    // The Gift video used up the loaded ad, so another must load before Chest can really show.
    scene.ads.SetRewardedVideoLoaded(true);
    EXPECT_TRUE(scene.service.ShowRewardedVideo("Chest"));
    // A true result alone does not prove that an ad is up, since a request with nothing loaded
    // also returns true; hence the look at the SDK's own state.
    EXPECT_TRUE(scene.ads.IsFullScreenAdShowing());
  }
}

// Close before reward: the reward still counts shortly after the close, once.
TEST(PelkoRewardVideoService, ALateRewardCountsWithinTheWindowOnce) {
  for (const bool inTime : {true, false}) {
    SCOPED_TRACE(inTime ? "in time" : "too late");
    ServiceScene scene;
    scene.ads.SetRewardedVideoLoaded(true);
    ASSERT_TRUE(scene.service.ShowRewardedVideo("Gift"));
    scene.ads.RaiseClosed(FullScreenAdKind::RewardedVideo, "Gift");
    // One step past the window, so that the result does not hang on how its exact end is treated.
    if (!inTime) scene.Run(Ads::PelkoAdsVesk::LATE_REWARD_WINDOW + AdsScene::DT);
    scene.ads.onRewardedVideoRewarded.Invoke("Gift", "coins", 2);
    // The repeat must add no line: in time the list ends with a single reward, too late it stays
    // at the three lines up to the close.
    scene.ads.onRewardedVideoRewarded.Invoke("Gift", "coins", 2);
    std::vector<std::string> expected{"available", "gone", "closed Gift"};
    if (inTime) expected.push_back("rewarded coins 2 Gift");
    EXPECT_EQ(scene.events, expected);
  }
}

// A request while nothing is loaded goes to the SDK, whose posted failure ends it.
TEST(PelkoRewardVideoService, ARefusedShowEndsAtTheSdksFailure) {
  ServiceScene scene;
  ASSERT_TRUE(scene.service.ShowRewardedVideo("Gift"));
  scene.runtime.Frame(AdsScene::DT);
  EXPECT_EQ(scene.events, std::vector<std::string>{"failed Gift"});
  EXPECT_FALSE(scene.service.IsRewardedVideoAdShowing());
}

// The ads facade's videos belong to the facade: the kit hears only their availability.
TEST(PelkoRewardVideoService, IgnoresVideosItDidNotStart) {
  ServiceScene scene;
  Ads::PelkoAdsVesk& facade = scene.MakeFacade();
  scene.ads.SetRewardedVideoLoaded(true);
  facade.ShowRewardVideo("Revive", {}, {});
  scene.ads.onRewardedVideoStarted.Invoke("Revive");
  scene.ads.onRewardedVideoRewarded.Invoke("Revive", "coins", 1);
  scene.ads.RaiseClosed(FullScreenAdKind::RewardedVideo, "Revive");
  EXPECT_EQ(scene.events, (std::vector<std::string>{"available", "gone"}));
}

// The free reward of a development run exists only in builds with developer tools.
TEST(PelkoRewardVideoService, RewardsADevelopmentRunWithoutAVideo) {
  ServiceScene scene;
  auto config = std::make_shared<RemoteConfig>();
  config->developmentRun = true;
  config->OnLoaded();
  ASSERT_TRUE(scene.service.ShowRewardedVideo("Gift"));
  if (RemoteConfig::DEVELOPMENT_BUILD) {
    // The placement doubles as the reward's name, with an amount of 1. The reward arrives inside
    // the call, with no frame step.
    EXPECT_EQ(scene.events, (std::vector<std::string>{"gone", "rewarded Gift 1 Gift", "available"}));
    EXPECT_FALSE(scene.service.IsRewardedVideoAdShowing());
    EXPECT_TRUE(scene.service.ShowRewardedVideo("Chest")) << "nothing stays showing";
  } else {
    // No frame has run since the request, so the SDK's posted failure for an unloaded video has
    // not arrived yet.
    EXPECT_TRUE(scene.events.empty());
    EXPECT_TRUE(scene.service.IsRewardedVideoAdShowing()) << "a real request to the SDK";
  }
}

}  // namespace
