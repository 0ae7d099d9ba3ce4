// The simulated ad services on a frame-stepped runtime. Frames are a quarter
// second (exact in binary), so every event is logged at the real time it ran.

#include "engine/sdk/ad_simulation.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/fingers.h"
#include "engine/input/scripted_fingers.h"
#include "engine/sdk/publisher_sdk.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/case_names.h"
#include "tests/support/log_capture.h"

namespace {

using engine::AdCloseMode;
using engine::AdEventOrder;
using engine::AdSimulation;
using engine::AdSimulationSettings;
using engine::BannerPosition;
using Lines = std::vector<std::string>;

// Five frames make exactly 1.25, so the times in the expected lines can be compared as text, with
// no rounding to allow for.
constexpr double FRAME = 0.25;

/// Quick settings: everything after the SDK is up at the first frame, a 1 s latency, cards that close by timer.
AdSimulationSettings Quick() {
  // The SDK is up at 0.25 rather than 0, because time first moves with the first frame. With the
  // default latency of 1 s the first ads are therefore ready at 1.25, the moment many tests below
  // run to before they show something.
  AdSimulationSettings settings;
  settings.init = 0.0;
  settings.close = AdCloseMode::Timer;
  return settings;
}

// Each test has its own runtime, and the ad services, the simulation and the clock all belong to
// it. Listeners write a line into `events` for what they hear, and a test takes those lines out
// and compares them with the expected times and order.
class AdSimulationTest : public testing::Test {
 protected:
  // Must stay the first member: the references below are initialised from it, in the order of
  // declaration.
  engine::Runtime runtime;
  engine::MediationAds& ads = engine::MediationAds::Of(runtime);
  engine::AppOpenAdNetwork& network = engine::AppOpenAdNetwork::Of(runtime);
  AdSimulation& simulation = AdSimulation::Of(runtime);
  Lines events;

  /// Starts the simulation; the game initialises the publisher SDK at boot, and so does this unless told not to.
  void Start(const AdSimulationSettings& settings, bool initializeSdk = true) {
    // Listening starts before the simulation does, so no early event is missed. Call Start once
    // per test, as a second call would add the listeners again and log each event twice.
    Record();
    simulation.Start(settings);
    if (initializeSdk) engine::PublisherSdk::Of(runtime).Initialize();
  }

  /// Runs frames up to the real time `t`.
  void RunUntil(double t) {
    while (runtime.GetClock().RealTime() < t) runtime.Frame(FRAME);
  }
  Lines Take() { return std::exchange(events, {}); }
  const engine::AdCardView& Card() const { return simulation.Card(); }
  void PressClose() {
    // An ASSERT in a helper leaves only the helper, which is enough to keep the click below from
    // using a null button. The click is made directly, between frames and without a finger, so the
    // closed event is logged in the next frame: pressed at 30, closed at 30.25.
    ASSERT_TRUE(Card().CloseButton() && Card().CloseButton()->IsActiveAndEnabled()) << "no close button on screen";
    Card().CloseButton()->Click();
  }

 private:
  void Log(const std::string& what) { events.push_back(fmt::format("{} {}", runtime.GetClock().RealTime(), what)); }
  auto Logger(std::string what) {
    // `what` is captured by value because the listener outlives this call. The argument is the
    // event's own text, such as a placement, an ad unit or an error.
    return [this, what](const std::string& argument) { Log(what + " " + argument); };
  }
  void Record() {
    ads.onInterstitialOpened.AddListener(Logger("interstitial opened"));
    ads.onInterstitialClosed.AddListener(Logger("interstitial closed"));
    ads.onInterstitialShowFailed.AddListener(Logger("interstitial show failed"));
    ads.onInterstitialLoadFailed.AddListener(Logger("interstitial load failed"));
    ads.onRewardedVideoStarted.AddListener(Logger("rewarded started"));
    ads.onRewardedVideoClosed.AddListener(Logger("rewarded closed"));
    ads.onRewardedVideoShowFailed.AddListener(Logger("rewarded show failed"));
    ads.onRewardedVideoRewarded.AddListener([this](const std::string& placement, const std::string& name, int amount) {
      Log(fmt::format("rewarded {} {} {}", placement, name, amount));
    });
    ads.onRewardedVideoAvailabilityChanged.AddListener(
        [this](bool available) { Log(available ? "rewarded available" : "rewarded unavailable"); });
    ads.onBannerLoaded.AddListener([this] { Log("banner loaded"); });
    ads.onBannerLoadFailed.AddListener(Logger("banner load failed"));
    ads.onBannerScreenPresented.AddListener([this] { Log("banner presented"); });
    ads.onBannerScreenDismissed.AddListener([this] { Log("banner dismissed"); });
    network.onAdLoaded.AddListener(Logger("app-open loaded"));
    network.onAdHidden.AddListener(Logger("app-open hidden"));
  }
};

// ---- Loads ----------------------------------------------------------------------

TEST_F(AdSimulationTest, AtFullFillBothKindsLoadOneLatencyAfterTheSdkIsUp) {
  AdSimulationSettings settings = Quick();
  settings.init = 2.0;
  // Initialised at 0 with a 2 s start, the SDK is up at 2, and the 1 s latency brings both ads at
  // 3.
  Start(settings);
  RunUntil(2.75);
  EXPECT_FALSE(ads.IsInterstitialAvailable());
  RunUntil(3.0);  // initialised at 2, loaded at 3
  EXPECT_TRUE(ads.IsInterstitialAvailable());
  EXPECT_TRUE(ads.IsRewardedVideoAvailable());
  // The long run shows that a loaded ad stays ready and is not loaded again. The single line is
  // the rewarded video's, since the fixture records no event for a loaded interstitial.
  RunUntil(20.0);
  EXPECT_EQ(Take(), Lines{"3 rewarded available"});
}

TEST_F(AdSimulationTest, AtNoFillEveryLoadFailsAndIsTriedAgainAfterTheRetryTime) {
  AdSimulationSettings settings = Quick();
  settings.fill = 0.0;
  Start(settings);
  // The rewarded video finds no fill either but adds no line: its availability was false and stays
  // so, and only a change is reported. The fourth interstitial failure would come at 19.25, after
  // the run has ended.
  RunUntil(14.0);
  // The SDK is up at 0.25: loads fail at 1.25 and, 5 s later plus the latency, at 7.25 and 13.25.
  EXPECT_EQ(Take(), (Lines{"1.25 interstitial load failed No fill", "7.25 interstitial load failed No fill",
                           "13.25 interstitial load failed No fill"}));
  EXPECT_FALSE(ads.IsRewardedVideoAvailable());
}

TEST_F(AdSimulationTest, NothingLoadsBeforeTheGameInitialisesTheSdk) {
  Start(Quick(), /*initializeSdk=*/false);
  // The banner request is held back too: it gives neither a loaded nor a failed line while the SDK
  // is not initialised.
  ads.LoadBanner(BannerPosition::Bottom, engine::Color(0.0f));
  RunUntil(10.0);
  EXPECT_FALSE(ads.IsInterstitialAvailable());
  EXPECT_EQ(Take(), Lines{});
}

// ---- Cards --------------------------------------------------------------------

TEST_F(AdSimulationTest, AnInterstitialCardRunsOnRealTimeAndTheNextOneLoadsAfterIt) {
  Start(Quick());
  RunUntil(1.25);
  // Drops the line for the rewarded video that became available at 1.25, so that the list at the
  // end holds the show alone.
  Take();
  runtime.GetClock().SetTimeScale(0.0f);  // as the game holds it under a full-screen ad
  ads.ShowInterstitial("LevelDone");
  ASSERT_TRUE(simulation.IsCardShown());
  EXPECT_EQ(Card().KindText(), "Interstitial");
  EXPECT_EQ(Card().PlacementText(), "Placement: LevelDone");
  EXPECT_EQ(Card().CountdownText(), "Closes in 3");
  // The countdown is rounded up to whole seconds. Shown at 1.25 for 3 s, the ad is over at 4.25,
  // so at 2.5 there are 1.75 s left and the card reads 2.
  RunUntil(2.5);
  EXPECT_EQ(Card().CountdownText(), "Closes in 2");
  // The countdown is over at 4.25 and the closed event is raised one frame later, at 4.5. The next
  // load takes its 1 s from there, which makes the following interstitial ready at 5.5.
  RunUntil(4.5);
  EXPECT_FALSE(simulation.IsCardShown());
  EXPECT_FALSE(ads.IsFullScreenAdShowing());
  EXPECT_FALSE(ads.IsInterstitialAvailable()) << "the next one starts loading once the card has left";
  RunUntil(5.5);
  EXPECT_TRUE(ads.IsInterstitialAvailable());
  EXPECT_EQ(Take(), (Lines{"1.5 interstitial opened LevelDone", "4.5 interstitial closed LevelDone"}));
}

struct OrderCase {
  const char* name;
  AdEventOrder order;
  AdCloseMode close;
  Lines events;  // after the show at 1.25; the close button, in button mode, is pressed at 8
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

// Takes the parameter through WithParamInterface, because TestWithParam would bring in
// testing::Test a second time beside the one the fixture already has.
class AdSimulationOrders : public AdSimulationTest, public testing::WithParamInterface<OrderCase> {};

// One body serves both orders and both ways of closing; the case's list of lines carries the
// difference.
TEST_P(AdSimulationOrders, AWatchedRewardedVideoEndsInTheConfiguredOrder) {
  AdSimulationSettings settings = Quick();
  settings.order = GetParam().order;
  settings.close = GetParam().close;
  Start(settings);
  RunUntil(1.25);
  Take();
  ads.ShowRewardedVideo("Revive");
  EXPECT_EQ(Card().KindText(), "Rewarded video");
  EXPECT_EQ(Card().CountdownText(), "Reward in 5");
  // By now the 5 s are long over, at 6.25. A timer card has left by itself, while a button card is
  // still up with its reward already earned.
  RunUntil(8.0);
  if (settings.close == AdCloseMode::Button) {
    EXPECT_EQ(Card().CountdownText(), "Reward granted");
    PressClose();
  }
  // Stops short of 9.25, when the next video would be ready after a button close at 8.25, so the
  // button cases end without an availability line.
  RunUntil(9.0);
  EXPECT_FALSE(simulation.IsCardShown());
  EXPECT_EQ(Take(), GetParam().events);
}

// The unavailable line is raised inside the show call, at 1.25, and the started line a frame
// later. The 5 s end at 6.25, so what follows is logged at 6.5. With the reward first by timer,
// both events share that frame, reward before close. With the close first, the reward comes one
// frame after the close, 6.75 after 6.5. A new video is ready 1 s after the close, at 7.5.
INSTANTIATE_TEST_SUITE_P(
    AdSimulation, AdSimulationOrders,
    testing::Values(OrderCase{"RewardFirstByTimer",
                              AdEventOrder::RewardFirst,
                              AdCloseMode::Timer,
                              {"1.25 rewarded unavailable", "1.5 rewarded started Revive",
                               "6.5 rewarded Revive reward 1", "6.5 rewarded closed Revive", "7.5 rewarded available"}},
                    OrderCase{"CloseFirstByTimer",
                              AdEventOrder::CloseFirst,
                              AdCloseMode::Timer,
                              {"1.25 rewarded unavailable", "1.5 rewarded started Revive", "6.5 rewarded closed Revive",
                               "6.75 rewarded Revive reward 1", "7.5 rewarded available"}},
                    OrderCase{"RewardFirstByButton",
                              AdEventOrder::RewardFirst,
                              AdCloseMode::Button,
                              {"1.25 rewarded unavailable", "1.5 rewarded started Revive",
                               "6.5 rewarded Revive reward 1", "8.25 rewarded closed Revive"}},
                    OrderCase{"CloseFirstByButton",
                              AdEventOrder::CloseFirst,
                              AdCloseMode::Button,
                              {"1.25 rewarded unavailable", "1.5 rewarded started Revive",
                               "8.25 rewarded closed Revive", "8.5 rewarded Revive reward 1"}}),
    test_support::PrintedName());

// Closing early must cost the reward in both event orders and both close modes, so all four pairs
// are run.
TEST_F(AdSimulationTest, ARewardedVideoClosedBeforeItsRewardEarnsNothing) {
  for (AdEventOrder order : {AdEventOrder::RewardFirst, AdEventOrder::CloseFirst}) {
    for (AdCloseMode close : {AdCloseMode::Timer, AdCloseMode::Button}) {
      engine::Runtime fresh;  // each case on its own runtime
      AdSimulationSettings settings = Quick();
      settings.order = order;
      settings.close = close;
      engine::MediationAds& freshAds = engine::MediationAds::Of(fresh);
      int rewards = 0;
      Lines closes;
      freshAds.onRewardedVideoRewarded.AddListener([&](const std::string&, const std::string&, int) { ++rewards; });
      freshAds.onRewardedVideoClosed.AddListener([&](const std::string& p) { closes.push_back(p); });
      AdSimulation::Of(fresh).Start(settings);
      engine::PublisherSdk::Of(fresh).Initialize();
      // Five frames reach 1.25, when the video is loaded. Eight more reach 3.25, 2 s into its 5.
      fresh.RunFrames(5, FRAME);
      freshAds.ShowRewardedVideo("Multiply_Wheel");
      fresh.RunFrames(8, FRAME);
      AdSimulation::Of(fresh).Card().CloseButton()->Click();  // always there on a rewarded video
      // Ten more seconds go well past 6.25, when the reward would have been due, so a late one
      // would be counted. The close must still be reported exactly once.
      fresh.RunFrames(40, FRAME);
      EXPECT_EQ(rewards, 0) << static_cast<int>(order) << "/" << static_cast<int>(close);
      EXPECT_EQ(closes, Lines{"Multiply_Wheel"});
    }
  }
}

// An interstitial differs from a rewarded video here: its button is hidden until the countdown has
// ended, whereas a rewarded video can be given up early.
TEST_F(AdSimulationTest, TheCloseButtonShowsWhenTheCountdownEndsAndTheCardWaitsForIt) {
  AdSimulationSettings settings = Quick();
  settings.close = AdCloseMode::Button;
  Start(settings);
  RunUntil(1.25);
  ads.ShowInterstitial("BeforeMainMenu");
  EXPECT_FALSE(Card().CloseButton()->IsActiveAndEnabled()) << "an interstitial can be closed once it is over";
  RunUntil(4.25);
  EXPECT_EQ(Card().CountdownText(), "Ad over");
  EXPECT_TRUE(Card().CloseButton()->IsActiveAndEnabled());
  // Nearly 26 s after the countdown ended the card is still up, so in button mode no timer closes
  // it.
  RunUntil(30.0);
  EXPECT_TRUE(simulation.IsCardShown());
  EXPECT_TRUE(ads.IsFullScreenAdShowing());
  Take();
  PressClose();
  RunUntil(30.25);
  EXPECT_EQ(Take(), Lines{"30.25 interstitial closed BeforeMainMenu"});
}

// The card takes every finger: the game's UI beneath gets no press, the game no finger event.
TEST_F(AdSimulationTest, ThePlayerClosesTheCardWithItsButtonAndTheGameBeneathFeelsNothing) {
  engine::SceneObject& gameCanvas = runtime.CreateObject("Game UI");
  gameCanvas.AddComponent<engine::Canvas>().sortingOrder = 100;
  engine::SceneObject& play = runtime.CreateChild(gameCanvas, "Play");
  engine::RectTransform& playRect = engine::RequireRect(play);
  // Anchors from corner to corner with no extra size stretch Play over the whole canvas. A tap
  // anywhere would click it if the card let the tap through, so zero clicks proves the card holds
  // it back.
  playRect.SetAnchors(engine::Vec2(0.0f), engine::Vec2(1.0f));
  playRect.SetSizeDelta(engine::Vec2(0.0f));
  play.AddComponent<engine::Image>();
  int gameClicks = 0;
  int gameFingers = 0;
  play.AddComponent<engine::Button>().onClick.AddListener([&] { ++gameClicks; });
  engine::Fingers::Of(runtime).onFingerDown.AddListener([&](const engine::Finger&) { ++gameFingers; });
  engine::ScriptedFingers& fingers = engine::ScriptedFingers::Of(runtime);

  AdSimulationSettings settings = Quick();
  settings.close = AdCloseMode::Button;
  Start(settings);
  RunUntil(1.25);
  ads.ShowInterstitial("LevelFail");
  // The countdown ended at 4.25, so the close button is on screen and its rectangle can be used to
  // aim the tap.
  RunUntil(4.5);
  engine::RectTransform& close = engine::RequireRect(Card().CloseButton()->Owner());
  const engine::Vec2 closeCentre = close.WorldRect().Center();
  // Down at 4.75 and up at 5.0. The veil swallows the tap without closing the card.
  fingers.Tap(1, {60.0f, 60.0f});  // on the veil
  RunUntil(5.0);
  EXPECT_TRUE(simulation.IsCardShown());
  Take();
  fingers.Tap(2, closeCentre);  // down at 5.25, up at 5.5: the click, in the frame's input stage
  RunUntil(5.5);
  EXPECT_FALSE(simulation.IsCardShown());
  EXPECT_EQ(Take(), Lines{"5.5 interstitial closed LevelFail"}) << "posted: raised later in the frame";
  EXPECT_EQ(gameClicks, 0);
  EXPECT_EQ(gameFingers, 0);
  // The same point as the tap on the veil, so the card's absence is the one thing that changed.
  fingers.Tap(3, {60.0f, 60.0f});
  RunUntil(6.5);
  EXPECT_EQ(gameClicks, 1) << "the game's UI works again once the card is gone";
  EXPECT_EQ(gameFingers, 1);
}

// Shares of 0 and 1 must be exact. For 0.5 the expected count is 20 of 40, and the wide bounds of
// 10 to 30 check the share without tying the test to one sequence of draws.
TEST_F(AdSimulationTest, TheFailureShareDecidesWhichShowsFail) {
  struct Case {
    double failure;
    int shows;
    int minFailed, maxFailed;
  };
  for (const Case& c : {Case{0.0, 12, 0, 0}, Case{1.0, 12, 12, 12}, Case{0.5, 40, 10, 30}}) {
    engine::Runtime fresh;
    AdSimulationSettings settings = Quick();
    settings.failure = c.failure;
    settings.latency = 0.0;
    settings.interstitial = 0.0;
    engine::MediationAds& freshAds = engine::MediationAds::Of(fresh);
    int failed = 0, closed = 0, opened = 0;
    freshAds.onInterstitialShowFailed.AddListener([&](const std::string&) { ++failed; });
    freshAds.onInterstitialClosed.AddListener([&](const std::string&) { ++closed; });
    freshAds.onInterstitialOpened.AddListener([&](const std::string&) { ++opened; });
    AdSimulation::Of(fresh).Start(settings);
    engine::PublisherSdk::Of(fresh).Initialize();
    for (int i = 0; i < c.shows; ++i) {
      // Waits at most five frames for the next interstitial, so an ad that never loads fails the
      // assertion below instead of hanging the test.
      for (int frame = 0; frame < 5 && !freshAds.IsInterstitialAvailable(); ++frame) fresh.Frame(FRAME);
      ASSERT_TRUE(freshAds.IsInterstitialAvailable());
      freshAds.ShowInterstitial("Gate");
      // Lets this show finish, by a failure or by a card of zero length, and its event be raised
      // before the next one.
      fresh.RunFrames(2, FRAME);
    }
    EXPECT_GE(failed, c.minFailed) << c.failure;
    EXPECT_LE(failed, c.maxFailed) << c.failure;
    // Each show ends in exactly one of the two events, never both and never neither.
    EXPECT_EQ(failed + closed, c.shows) << c.failure;
    EXPECT_EQ(opened, closed) << "a failed show opens nothing";
  }
}

TEST_F(AdSimulationTest, OneCardAtATime) {
  AdSimulationSettings settings = Quick();
  settings.close = AdCloseMode::Button;
  Start(settings);
  // App-open loads do not wait for the SDK, so this one is ready at 1.0 and the interstitial at
  // 1.25; both are ready when the first card goes up.
  network.LoadAppOpenAd("unit-a");
  RunUntil(1.25);
  network.ShowAppOpenAd("unit-a");
  EXPECT_EQ(Card().KindText(), "App-open ad");
  Take();
  // The show is refused while the app-open card is up. The failure is an event in the next frame,
  // and the card on screen does not change.
  ads.ShowInterstitial("LevelDone");
  RunUntil(1.5);
  EXPECT_EQ(Take(), Lines{"1.5 interstitial show failed LevelDone"});
  EXPECT_EQ(Card().KindText(), "App-open ad");

  RunUntil(5.0);
  PressClose();
  RunUntil(6.5);
  network.LoadAppOpenAd("unit-a");  // the game loads the next one after a dismissal
  RunUntil(7.5);
  Take();
  // Now the other way round, with the interstitial's card up first. The app-open ad ends with its
  // hidden event, not a show failure, so a game waiting for it to go away is not left waiting.
  ads.ShowInterstitial("LevelDone");
  network.ShowAppOpenAd("unit-a");
  RunUntil(7.75);
  EXPECT_EQ(Card().KindText(), "Interstitial");
  EXPECT_EQ(Take(), (Lines{"7.75 interstitial opened LevelDone", "7.75 app-open hidden unit-a"}))
      << "an app-open ad over the card is hidden unseen";
}

// ---- App-open ads -----------------------------------------------------------

TEST_F(AdSimulationTest, AppOpenAdsLoadWithoutWaitingForThePublisherSdkAndHideWhenTheirCardCloses) {
  Start(Quick(), /*initializeSdk=*/false);
  network.LoadAppOpenAd("unit-a");
  network.LoadAppOpenAd("unit-a");  // one load at a time
  // The load counts from 0 because no SDK start comes before it, so it is ready at 1.0 and not at
  // 1.25. The second request adds nothing: the list below has a single loaded line.
  RunUntil(1.0);
  EXPECT_TRUE(network.IsAppOpenAdReady("unit-a"));
  network.ShowAppOpenAd("unit-a");
  EXPECT_FALSE(network.IsAppOpenAdReady("unit-a"));
  EXPECT_EQ(Card().KindText(), "App-open ad");
  EXPECT_EQ(Card().PlacementText(), "When the game opens") << "the ad unit is an account setting: never shown";
  EXPECT_EQ(Card().CountdownText(), "Closes in 3");
  // Shown at 1 for 3 s, the ad is over at 4 and its hidden event follows in the next frame, at
  // 4.25.
  RunUntil(10.0);
  EXPECT_EQ(Take(), (Lines{"1 app-open loaded unit-a", "4.25 app-open hidden unit-a"}));
  EXPECT_FALSE(network.IsShowing());
  for (const test_support::LogEntry& line : test_support::CapturedLog()) {
    EXPECT_EQ(line.message.find("unit-a"), std::string::npos) << "the ad unit was logged: " << line.message;
  }
}

TEST_F(AdSimulationTest, AtNoFillNoAppOpenAdIsEverReady) {
  AdSimulationSettings settings = Quick();
  settings.fill = 0.0;
  // Without the SDK no interstitial load is tried, so its failures cannot add lines and the list
  // must be empty.
  Start(settings, /*initializeSdk=*/false);
  network.LoadAppOpenAd("unit-a");
  RunUntil(20.0);
  EXPECT_FALSE(network.IsAppOpenAdReady("unit-a"));
  EXPECT_EQ(Take(), Lines{});
}

// ---- Banner -------------------------------------------------------------------

TEST_F(AdSimulationTest, TheBannerTakesItsRoomAtTheTopOrBottomWhileLoadedAndShown) {
  for (BannerPosition position : {BannerPosition::Top, BannerPosition::Bottom}) {
    engine::Runtime fresh;
    engine::MediationAds& freshAds = engine::MediationAds::Of(fresh);
    AdSimulation& freshSimulation = AdSimulation::Of(fresh);
    Lines log;
    const auto note = [&](const char* what) { log.push_back(fmt::format("{} {}", fresh.GetClock().RealTime(), what)); };
    // As the game does: show the banner once it has loaded.
    freshAds.onBannerLoaded.AddListener([&] {
      note("loaded");
      freshAds.ShowBanner();
    });
    freshAds.onBannerScreenPresented.AddListener([&] { note("presented"); });
    freshAds.onBannerScreenDismissed.AddListener([&] { note("dismissed"); });
    AdSimulationSettings settings = Quick();
    settings.init = 2.0;
    freshSimulation.Start(settings);
    // Asked for before the SDK is initialised: the request is kept and its load runs once the SDK
    // is up.
    freshAds.LoadBanner(position, engine::Color(0.0f));
    engine::PublisherSdk::Of(fresh).Initialize();
    fresh.RunFrames(12, FRAME);  // up at 2, loaded at 3
    ASSERT_TRUE(freshSimulation.Banner().IsShown());
    // World y grows upwards from the bottom edge, so a top banner is checked by its upper side at
    // 1920 and a bottom banner by its lower side at 0.
    const engine::UiRect strip = engine::RequireRect(*freshSimulation.Banner().Strip()).WorldRect();
    EXPECT_FLOAT_EQ(strip.size.y, engine::AdBannerView::BANNER_HEIGHT) << "on the 1080 x 1920 screen";
    EXPECT_FLOAT_EQ(strip.size.x, 1080.0f);
    EXPECT_FLOAT_EQ(position == BannerPosition::Top ? strip.Max().y : strip.min.y,
                    position == BannerPosition::Top ? 1920.0f : 0.0f);
    // Showing and hiding take effect at once, but their events wait for the next frame. The banner
    // is shown at 3 and hidden before another frame runs, so both lines carry 3.25, in the order
    // of the calls.
    freshAds.HideBanner();
    EXPECT_FALSE(freshSimulation.Banner().IsShown());
    fresh.RunFrames(1, FRAME);
    EXPECT_EQ(log, (Lines{"3 loaded", "3.25 presented", "3.25 dismissed"}));
  }
}

TEST_F(AdSimulationTest, ABannerThatDoesNotFillFailsAndIsTriedAgain) {
  AdSimulationSettings settings = Quick();
  settings.fill = 0.0;
  Start(settings);
  ads.LoadBanner(BannerPosition::Bottom, engine::Color(0.0f));
  // The wish to show comes before any load has succeeded, and with no fill it must not put an
  // empty strip on screen.
  ads.ShowBanner();
  RunUntil(8.0);
  EXPECT_FALSE(simulation.Banner().IsShown());
  Lines banner;
  // Interstitial loads fail at the same times under this setting, so the banner's lines are picked
  // out. The second failure comes at 1.25 + 5 + 1 = 7.25.
  for (const std::string& line : Take()) {
    if (line.find("banner") != std::string::npos) banner.push_back(line);
  }
  EXPECT_EQ(banner, (Lines{"1.25 banner load failed No fill", "7.25 banner load failed No fill"}));
}

// ---- Determinism ----------------------------------------------------------------

/// Every event of a minute of shows at half fill and a 30 % failure share.
Lines Scripted(std::uint64_t seed, std::uint64_t& globalDraw) {
  engine::Runtime runtime;
  engine::MediationAds& ads = engine::MediationAds::Of(runtime);
  Lines log;
  const auto note = [&](std::string what) { log.push_back(fmt::format("{} {}", runtime.GetClock().RealTime(), what)); };
  ads.onInterstitialLoadFailed.AddListener([&](const std::string&) { note("interstitial load failed"); });
  ads.onInterstitialShowFailed.AddListener([&](const std::string&) { note("interstitial show failed"); });
  ads.onInterstitialClosed.AddListener([&](const std::string&) { note("interstitial closed"); });
  ads.onRewardedVideoShowFailed.AddListener([&](const std::string&) { note("rewarded show failed"); });
  ads.onRewardedVideoRewarded.AddListener([&](const std::string&, const std::string&, int) { note("rewarded"); });
  AdSimulationSettings settings = Quick();
  settings.fill = 0.5;
  settings.failure = 0.3;
  settings.latency = 0.5;
  settings.retry = 1.0;
  settings.interstitial = 1.0;
  settings.rewarded = 1.0;
  settings.seed = seed;
  AdSimulation::Of(runtime).Start(settings);
  engine::PublisherSdk::Of(runtime).Initialize();
  while (runtime.GetClock().RealTime() < 60.0) {
    runtime.Frame(FRAME);
    // Shows each ad in the frame it becomes available, so the course of the run follows from the
    // simulation's draws alone. The rewarded video is asked for even if the interstitial was shown
    // just before it.
    if (ads.IsInterstitialAvailable()) ads.ShowInterstitial("Gate");
    if (ads.IsRewardedVideoAvailable()) ads.ShowRewardedVideo("Revive");
  }
  // Drawn after the whole run: the value equals a new generator's first one only if nothing in the
  // run has drawn from this generator.
  globalDraw = runtime.GetRandom().NextBits();
  return log;
}

TEST(AdSimulationDeterminism, TheSameSeedGivesTheSameEventsAndTheGlobalGeneratorIsNotTouched) {
  std::uint64_t global7 = 0, again = 0, global8 = 0;
  const Lines seven = Scripted(7, global7);
  // Keeps the comparisons below from passing on empty or very short lists.
  EXPECT_GT(seven.size(), 20u);
  EXPECT_EQ(Scripted(7, again), seven);
  EXPECT_NE(Scripted(8, global8), seven);
  EXPECT_EQ(global7, engine::Random().NextBits()) << "the runtime's global generator made no draw";
}

}  // namespace
