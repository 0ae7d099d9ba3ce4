/*
 * Checks that the facade turns the signals of a rewarded video into one success or one fail
 * callback, and that game time, frozen by an accepted request, runs again when the video ends. A
 * parameterised test replays orders of reward, close and show failure, raised at once or through a
 * frame step; the single tests cover refusals, the late-reward window, videos started elsewhere
 * and the facade's events. Outcome counts callbacks, so a missing or doubled call shows up as a
 * wrong number. Showing a video uses up the loaded one, so a test loads another before the next
 * show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/ads/pelko_ads_vesk.h"
#include "tests/game/ads/vesk/ads_scene.h"

namespace {

using ads_test::AdsScene;
using ads_test::FullScreenAdKind;
using ads_test::Outcome;

// WaitOutWindow is no signal of the SDK: it lets real time pass until a late reward no longer
// counts.
enum class Event { Reward, Close, ShowFailed, WaitOutWindow };

// One order of events with the callback counts expected once the late-reward window is over;
// success and fail add up to 1 in each case.
struct TerminalCase {
  const char* name;
  std::vector<Event> events;
  int success;
  int fail;
};

struct Delivery {
  const char* name;
  bool posted;  // each event posted to the next frame step instead of raised at once
};

class RewardedVideoEnds : public testing::TestWithParam<std::tuple<TerminalCase, Delivery>> {};

// Whatever the order of its terminal events, a video ends in exactly one of
// success or fail, and the game's time runs again at its end.
TEST_P(RewardedVideoEnds, InExactlyOneOutcome) {
  const auto& [c, delivery] = GetParam();
  AdsScene scene;
  scene.ads.SetRewardedVideoLoaded(true);
  Ads::PelkoAdsVesk& facade = scene.MakeFacade();
  Outcome outcome;
  facade.ShowRewardVideo("Multiply_Wheel", outcome.Success(), outcome.Fail());
  EXPECT_EQ(scene.TimeScale(), 0.0f);
  for (const Event event : c.events) {
    // Waiting is done directly under both deliveries, and the checks below are skipped because no
    // signal was raised.
    if (event == Event::WaitOutWindow) {
      scene.Run(Ads::PelkoAdsVesk::LATE_REWARD_WINDOW + AdsScene::DT);
      continue;
    }
    std::function<void()> raise = [&scene, event] {
      if (event == Event::Reward) scene.ads.onRewardedVideoRewarded.Invoke("Multiply_Wheel", "coins", 1);
      if (event == Event::Close) scene.ads.RaiseClosed(FullScreenAdKind::RewardedVideo, "Multiply_Wheel");
      if (event == Event::ShowFailed) scene.ads.RaiseShowFailed(FullScreenAdKind::RewardedVideo, "Multiply_Wheel");
    };
    if (delivery.posted) {
      scene.ads.Post(raise);
      // The frame step delivers the posted signal, so the checks below see its effect under either
      // delivery.
      scene.runtime.Frame(AdsScene::DT);
    } else {
      raise();
    }
    // The final success count must already hold at each reward: 1 for CloseThenReward, 0 for
    // ShowFailedThenReward, and still 1 at the second of two rewards. Time is not checked here,
    // since in RewardThenClose the video is still up at this point.
    if (event == Event::Reward) {
      EXPECT_EQ(outcome.success, c.success) << "a reward that counts succeeds at once";
    } else {
      EXPECT_EQ(scene.TimeScale(), 1.0f) << "the game runs from the video's end";
    }
  }
  // An early close reports its fail only when the window ends, so ClosedEarly still has fail at 0
  // here. Two windows give it time to arrive and would also expose a second callback.
  scene.Run(2.0 * Ads::PelkoAdsVesk::LATE_REWARD_WINDOW);
  EXPECT_EQ(outcome.success, c.success);
  EXPECT_EQ(outcome.fail, c.fail);
  EXPECT_EQ(scene.TimeScale(), 1.0f);

  // The facade is idle again: the next video is the next request's alone.
  Outcome next;
  scene.ads.SetRewardedVideoLoaded(true);
  facade.ShowRewardVideo("Revive", next.Success(), next.Fail());
  scene.ads.onRewardedVideoRewarded.Invoke("Revive", "coins", 1);
  scene.ads.RaiseClosed(FullScreenAdKind::RewardedVideo, "Revive");
  EXPECT_EQ(next.success, 1);
  EXPECT_EQ(outcome.success, c.success);
  EXPECT_EQ(outcome.fail, c.fail);
}

// Nine orders times two deliveries make 18 tests.
INSTANTIATE_TEST_SUITE_P(
    Orders, RewardedVideoEnds,
    testing::Combine(
        testing::Values(
            TerminalCase{"RewardThenClose", {Event::Reward, Event::Close}, 1, 0},
            TerminalCase{"CloseThenReward", {Event::Close, Event::Reward}, 1, 0},
            TerminalCase{"ClosedEarly", {Event::Close}, 0, 1},
            TerminalCase{"RewardAfterTheLateWindow", {Event::Close, Event::WaitOutWindow, Event::Reward}, 0, 1},
            TerminalCase{"ShowFailed", {Event::ShowFailed}, 0, 1},
            TerminalCase{"RewardThenShowFailed", {Event::Reward, Event::ShowFailed}, 1, 0},
            TerminalCase{"ShowFailedThenReward", {Event::ShowFailed, Event::Reward}, 0, 1},
            TerminalCase{"TwoRewardsThenClose", {Event::Reward, Event::Reward, Event::Close}, 1, 0},
            TerminalCase{"CloseThenShowFailed", {Event::Close, Event::ShowFailed, Event::WaitOutWindow}, 0, 1}),
        testing::Values(Delivery{"AtOnce", false}, Delivery{"Posted", true})),
    [](const auto& caseInfo) {
      // Joins both names, as in "CloseThenRewardPosted"; GoogleTest needs each name to be unique
      // and free of spaces and punctuation.
      return std::string(std::get<0>(caseInfo.param).name) + std::get<1>(caseInfo.param).name;
    });

// The early close's fail waits out the late-reward window, but the game runs at once.
TEST(RewardedVideo, AnEarlyCloseFailsOnceAfterTheLateRewardWindow) {
  AdsScene scene;
  scene.ads.SetRewardedVideoLoaded(true);
  Ads::PelkoAdsVesk& facade = scene.MakeFacade();
  Outcome outcome;
  facade.ShowRewardVideo("Revive", outcome.Success(), outcome.Fail());
  scene.ads.RaiseClosed(FullScreenAdKind::RewardedVideo, "Revive");
  EXPECT_EQ(scene.TimeScale(), 1.0f);
  // Stops two steps (1/32 s) short of the window; the four steps that follow end about two beyond
  // it, so the test does not depend on the exact frame in which the fail comes.
  scene.Run(Ads::PelkoAdsVesk::LATE_REWARD_WINDOW - 2.0 * AdsScene::DT);
  EXPECT_EQ(outcome.fail, 0);
  scene.Run(4.0 * AdsScene::DT);
  EXPECT_EQ(outcome.fail, 1);
}

// No video loaded: "ad_not_ready" is reported and the fail callback runs inside the call.
TEST(RewardedVideo, NotReadyReportsAndFailsAtOnce) {
  AdsScene scene;
  Ads::PelkoAdsVesk& facade = scene.MakeFacade();
  Outcome outcome;
  facade.ShowRewardVideo("Collectible", outcome.Success(), outcome.Fail());
  EXPECT_EQ(outcome.fail, 1);
  EXPECT_EQ(outcome.success, 0);
  EXPECT_EQ(scene.TimeScale(), 1.0f);
  ASSERT_EQ(scene.CustomEvents().size(), 1u);
  // The outer braces give a JSON array and the inner key and value pairs an object, the same
  // [event, parameters] form that CustomEvents builds. The placement is reported as the ad unit
  // id.
  EXPECT_EQ(scene.CustomEvents()[0],
            (nlohmann::json{"ad_not_ready", {{"ad_type", "rv"}, {"ad_unit_id", "Collectible"}}}));
}

// While a video of the facade is up, another request fails alone: the first keeps
// its callbacks and the frozen time.
TEST(RewardedVideo, ASecondRequestWhileOneIsUpFailsAlone) {
  AdsScene scene;
  scene.ads.SetRewardedVideoLoaded(true);
  Ads::PelkoAdsVesk& facade = scene.MakeFacade();
  Outcome first;
  Outcome second;
  facade.ShowRewardVideo("Revive", first.Success(), first.Fail());
  // With another video loaded, the refusal below can only come from the one on screen, not from an
  // empty stock.
  scene.ads.SetRewardedVideoLoaded(true);
  facade.ShowRewardVideo("Multiply_Button", second.Success(), second.Fail());
  EXPECT_EQ(second.fail, 1);
  EXPECT_EQ(scene.TimeScale(), 0.0f);
  scene.ads.onRewardedVideoRewarded.Invoke("Revive", "coins", 1);
  scene.ads.RaiseClosed(FullScreenAdKind::RewardedVideo, "Revive");
  EXPECT_EQ(first.success, 1);
  EXPECT_EQ(first.fail, 0);
  EXPECT_EQ(second.success, 0);
}

// Videos shown by others (the UI kit's service) reach neither the last request's
// callbacks nor the facade's events.
TEST(RewardedVideo, VideosTheFacadeDidNotStartAreNotItsOwn) {
  AdsScene scene;
  scene.ads.SetRewardedVideoLoaded(true);
  Ads::PelkoAdsVesk& facade = scene.MakeFacade();
  std::vector<std::string> events;
  facade.RewardedVideoAdStarted.AddListener(
      engine::Listener<std::string>([&events](const std::string& placement) { events.push_back(placement); }));
  Outcome outcome;
  facade.ShowRewardVideo("Revive", outcome.Success(), outcome.Fail());
  scene.ads.onRewardedVideoStarted.Invoke("Revive");
  scene.ads.onRewardedVideoRewarded.Invoke("Revive", "coins", 1);
  scene.ads.RaiseClosed(FullScreenAdKind::RewardedVideo, "Revive");
  ASSERT_EQ(outcome.success, 1);

  // "Revive" repeats the placement of the facade's own finished video, so a match by placement
  // name alone would wrongly claim it.
  for (const char* placement : {"Revive", "OpenGift"}) {
    scene.ads.SetRewardedVideoLoaded(true);
    scene.ads.ShowRewardedVideo(placement);
    scene.ads.onRewardedVideoStarted.Invoke(placement);
    EXPECT_EQ(scene.TimeScale(), 1.0f);
    scene.ads.onRewardedVideoRewarded.Invoke(placement, "coins", 1);
    scene.ads.RaiseClosed(FullScreenAdKind::RewardedVideo, placement);
    // Long enough for a fail delayed by the late-reward window to show up in the counts.
    scene.Run(2.0 * Ads::PelkoAdsVesk::LATE_REWARD_WINDOW);
  }
  EXPECT_EQ(outcome.success, 1);
  EXPECT_EQ(outcome.fail, 0);
  // Three videos have started, two of them as "Revive", yet only the facade's own is recorded.
  EXPECT_EQ(events, std::vector<std::string>{"Revive"});
}

// The facade's events for its own video, in the SDK's order: opened before started.
TEST(RewardedVideo, RaisesTheFacadeEvents) {
  AdsScene scene;
  Ads::PelkoAdsVesk& facade = scene.MakeFacade();
  std::vector<std::string> events;
  const auto record = [&events](const char* what) {
    return engine::Listener<std::string>(
        [&events, what](const std::string& placement) { events.push_back(std::string(what) + " " + placement); });
  };
  facade.RewardedVideoAdOpened.AddListener(record("opened"));
  facade.RewardedVideoAdStarted.AddListener(record("started"));
  facade.RewardedVideoAdClicked.AddListener(record("clicked"));
  facade.RewardVideoAvailabilityChanged.AddListener(
      engine::Listener<bool>([&events](bool available) { events.push_back(available ? "available" : "gone"); }));
  scene.ads.SetRewardedVideoLoaded(true);
  EXPECT_TRUE(facade.IsRewardedVideoReady());
  facade.ShowRewardVideo("Revive", {}, {});
  EXPECT_FALSE(facade.IsRewardedVideoReady());
  scene.ads.onRewardedVideoStarted.Invoke("Revive");
  scene.ads.onRewardedVideoClicked.Invoke("Revive");
  scene.ads.RaiseClosed(FullScreenAdKind::RewardedVideo, "Revive");
  // The test raises no opened signal itself, yet the line must come before "started". The close
  // leaves no line because nothing here listens for it.
  EXPECT_EQ(events,
            (std::vector<std::string>{"available", "gone", "opened Revive", "started Revive", "clicked Revive"}));
}

TEST(RewardedVideo, ASuggestionIsReportedWithItsPlacement) {
  AdsScene scene;
  scene.MakeFacade().SuggestRewardedVideo("Multiply_TapTime");
  // A size of one also shows that setting up the SDK and the facade tracks nothing.
  ASSERT_EQ(scene.tracked.size(), 1u);
  EXPECT_EQ(scene.tracked[0]["name"], "rewarded_video_suggested");
  EXPECT_EQ(scene.tracked[0]["placement"], "Multiply_TapTime");
  EXPECT_EQ(scene.tracked[0]["placement_type"], "default");
}

}  // namespace
