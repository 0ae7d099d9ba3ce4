/*
 * Drives app-open ads through a real runtime in fixed frames, with the ad network's events raised
 * by hand and a driver that counts the requests it receives. The fixture builds the boot scene
 * over a tiny main scene. Launch cases step the clock to 12 s and note when the main scene takes
 * over and whether an ad is showing at that moment. Resume cases first reach the main scene, lay
 * down a history of shown and closed ads, then measure what one pause and resume adds to the
 * counters.
 */
#include "game/app/loading/app_open_ads.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/device/network_reachability.h"
#include "engine/sdk/app_open_ad_network.h"
#include "engine/sdk/mediation_ads.h"
#include "engine/sdk/publisher_sdk.h"
#include "engine/sdk/remote_config_client.h"
#include "game/app/loading/ad_boot.h"
#include "game/app/loading/loading_screen.h"
#include "tests/support/temp_dir.h"

namespace {

// Launch times are compared with a tolerance of 0.1 s, which is six of these steps.
constexpr double DT = 1.0 / 60.0;
// Goes into the remote configuration and into the raised events alike, so an event concerns the
// same unit the game was configured with.
constexpr const char* AD_UNIT = "0123456789abcdef";

// Counts what the game asks of the network; the test raises the network's events itself.
struct CountingDriver final : engine::AppOpenAdDriver {
  void OnLoadRequested(const std::string& adUnit) override {
    ++loads;
    lastUnit = adUnit;
  }
  // Nothing here tells who started the show, so one begun by the test itself counts the same. The
  // resume test therefore compares against a count taken just before the return.
  void OnShowStarted(const std::string&) override { ++shows; }
  int loads = 0;
  int shows = 0;
  std::string lastUnit;
};

// The boot scene (ad boot, loading screen, app-open ads) over an empty main scene.
class AppOpenAdsFixture : public ::testing::Test {
 protected:
  AppOpenAdsFixture() {
    std::filesystem::create_directories(content_ / "Scenes");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before any frame can load it.
    std::ofstream(content_ / "Scenes" / "Main.json") << R"({"scene": [{"name": "MainRoot"}]})";
    engine::Resources::Of(runtime_).SetContentRoot(content_.Path());
    engine::Resources::InstallSceneSource(runtime_);
    network_.SetDriver(&driver_);
  }

  // Taken by value so the ad unit is added to a copy: a caller can keep its own JSON, change one
  // key and send it again.
  void SetRemote(nlohmann::json values) {
    values["S_APP_OPEN_AD_ID_ANDROID"] = AD_UNIT;
    engine::RemoteConfigClient::Of(runtime_).SetSourceValues(values);
  }

  /// Builds the boot scene; the loading screen waits for the SDK (as with a network).
  void Boot(double sdkDelay) {
    engine::PublisherSdk::Of(runtime_).SetInitializationDelay(sdkDelay);
    // The endpoint is what makes the loading screen wait for the SDK. The loading screen's own
    // tests leave it out in one case, and there the bar starts at 0 s even though the SDK never
    // becomes ready.
    engine::NetworkReachability::Of(runtime_).SetRemoteEndpoint("http://127.0.0.1:1/config");
    engine::SceneObject& boot = runtime_.CreateObject("Boot");
    AdBoot& adBoot = boot.AddComponent<AdBoot>();
    LoadingScreen& screen = boot.AddComponent<LoadingScreen>();
    // The boot object is already active, so this reference is set after the component is added but
    // before the first frame runs.
    screen.adBoot = engine::Ref<AdBoot>(&adBoot);
    screen_ = engine::Ref<LoadingScreen>(&screen);
    engine::SceneObject& adsObject = runtime_.CreateObject("App Open Ads");
    // Kept inactive while the component is added and wired, so that it becomes active with
    // loadingScreen already set.
    adsObject.SetActive(false);
    adsObject.AddComponent<AppOpenAds>().loadingScreen = screen_;
    adsObject.SetActive(true);
  }

  bool MainIsActive() { return runtime_.ActiveScene().Name() == "Main"; }
  double Now() { return runtime_.GetClock().RealTime(); }
  void RunSeconds(double seconds) {
    // Half a frame is taken off so that rounding in the summed steps cannot cost an extra frame.
    // For 2 s the target is 1.9917: after 119 frames the clock stands at 1.9833 and one more runs,
    // after 120 it stands at 2.0 and the loop ends.
    const double until = Now() + seconds - DT / 2;
    while (Now() < until) runtime_.Frame(DT);
  }

  // Declared before the runtime and so destroyed after it: the content folder exists for the
  // runtime's whole life.
  test_support::TempDir content_;
  CountingDriver driver_;  // outlives the runtime's network
  engine::Runtime runtime_;
  // Initialised from runtime_, so it must stay declared below it; members are initialised in
  // declaration order.
  engine::AppOpenAdNetwork& network_ = engine::AppOpenAdNetwork::Of(runtime_);
  // Tests as false once the boot scene has been replaced, which is how the launch test sees that
  // the screen is gone.
  engine::Ref<LoadingScreen> screen_;
};

// One launch on the real clock, counted from the first frame. An empty loadAt means the network
// never reports an ad, and expectShows is the total over the full 12 s, not just up to the
// activation.
struct LaunchCase {
  const char* name;
  bool enabled;                  // B_APP_OPEN_ADS_ENABLED
  double sdkDelay;               // real seconds until the publisher SDK reports initialised
  std::optional<double> loadAt;  // real time the network reports the ad loaded
  double expectActivation;       // real time "Main" becomes the active scene
  bool expectShownUnderActivation;
  int expectShows;
};

// The fixture derives from plain Test, so the parameter is mixed in here and the same fixture also
// serves the TEST_F case below.
class AppOpenAdsLaunchTest : public AppOpenAdsFixture, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(AppOpenAdsLaunchTest, ReleasesShowsOrLeavesTheLoadingScreenToItsLimit) {
  const LaunchCase& c = GetParam();
  // The JSON library reads a brace list of pairs that each begin with a string as an object, so
  // this is one key with its value and not a nested array.
  SetRemote({{"B_APP_OPEN_ADS_ENABLED", c.enabled}});
  Boot(c.sdkDelay);
  std::optional<double> activation;
  bool showingAtActivation = false;
  bool loadRaised = false;
  // Runs on after the activation, so that an ad shown too late is counted as well. The latest
  // event in the table comes at 9.5 s, which leaves 2.5 s for a wrong show to appear.
  while (Now() < 12.0) {
    // The event is raised once, before the frame that follows it, so the game can react within
    // that same frame.
    if (c.loadAt && !loadRaised && Now() >= *c.loadAt) {
      network_.RaiseLoaded(AD_UNIT);
      loadRaised = true;
    }
    runtime_.Frame(DT);
    if (!activation && MainIsActive()) {
      activation = Now();
      // Sampled in the very frame in which the main scene is first seen active; a later look could
      // not tell an ad that covered the switch from one that came after it.
      showingAtActivation = network_.IsShowing();
    }
  }
  ASSERT_TRUE(activation) << c.name;
  EXPECT_NEAR(*activation, c.expectActivation, 0.1) << c.name;
  EXPECT_EQ(showingAtActivation, c.expectShownUnderActivation) << c.name;
  EXPECT_EQ(driver_.shows, c.expectShows) << c.name;
  EXPECT_FALSE(screen_) << "the boot scene is gone";
  if (c.enabled) {
    // A lower bound, because the number of requests depends on whether an ad was used up; what
    // matters is that the configured unit was asked for.
    EXPECT_GE(driver_.loads, 1) << c.name << ": an ad is kept loaded for returns";
    EXPECT_EQ(driver_.lastUnit, AD_UNIT);
  } else {
    EXPECT_EQ(driver_.loads, 0) << c.name;
  }
}

// In the second row the SDK is ready at 0 s and the ad arrives at 2 s, so the main scene is
// expected at 2 s with the ad on top and one show. In the fourth the ad arrives at 7 s, after the
// screen ended at 6 s, so there is no show. The names become test names, so they must be unique
// and hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Launch, AppOpenAdsLaunchTest,
    ::testing::Values(LaunchCase{"OffReleasesTheScreenAtReadiness", false, 0.5, {}, 0.5, false, 0},
                      LaunchCase{"OnAndLoadedAfterTwoSecondsShowsAtOnceAndMainActivatesUnderIt", true, 0.0, 2.0, 2.0,
                                 true, 1},
                      LaunchCase{"OnAndNeverLoadedEndsAtTheScreensLimit", true, 0.0, {}, 6.0, false, 0},
                      LaunchCase{"OnAndLoadedAfterTheScreenEndedIsKeptNotShown", true, 0.0, 7.0, 6.0, false, 0},
                      // The SDK is late past the screen's readiness limit (8 s): the screen ends
                      // without it, and the ad that then loads must not show over the run.
                      LaunchCase{"ReadinessAfterTheScreenEndedOnlyPreloads", true, 9.0, 9.5, 8.05, false, 0},
                      LaunchCase{"OffAndReadinessAfterTheScreenEndedDoesNothing", false, 9.0, {}, 8.05, false, 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(AppOpenAdsFixture, TheLaunchAdThatLoadedLateStaysReadyForAReturn) {
  SetRemote({{"B_APP_OPEN_ADS_ENABLED", true}, {"B_APP_OPEN_ADS_EVERYTIME_ENABLED", true}});
  Boot(9.0);
  // By 9.5 s the screen has ended, at about 8.05 s, and the SDK has become ready at 9 s, so the ad
  // raised next belongs to a launch that is already over.
  RunSeconds(9.5);
  network_.RaiseLoaded(AD_UNIT);
  EXPECT_TRUE(network_.IsAppOpenAdReady(AD_UNIT));
  EXPECT_EQ(driver_.shows, 0);
  // A return is this pair in this order: the pause puts the app in the background and the resume
  // brings it back.
  runtime_.SendApplicationPause(true);
  runtime_.SendApplicationPause(false);
  EXPECT_EQ(driver_.shows, 1) << "the preloaded ad is shown on a return";
}

// Only InterstitialClosed makes use of otherEndedAgo. The two on-screen values open their ad after
// the wait and leave it open across the return.
enum class Other { None, InterstitialOnScreen, InterstitialClosed, AppOpenAdOnScreen };

// The defaults describe a return on which an ad is ready and nothing stands in the way. Cases name
// their fields, and designated initialisers must follow the declaration order, so a field moved
// here must be moved in the table too.
struct ResumeCase {
  const char* name = "";
  bool everyTime = true;         // B_APP_OPEN_ADS_EVERYTIME_ENABLED
  int cooldown = 0;              // I_APP_OPEN_ADS_COOLDOWN
  double sinceDismissal = 40.0;  // real seconds from the last dismissal to the return
  bool adReady = true;           // an ad is loaded at the return
  Other other = Other::None;     // another full-screen ad around the return
  // Must not exceed sinceDismissal: the wait is split at this point, and a negative first part
  // would run no frames and make the total too long.
  double otherEndedAgo = 0.0;    // for InterstitialClosed: seconds before the return
  bool masterAtBoot = true;      // B_APP_OPEN_ADS_ENABLED at boot
  // Can only switch the feature off. With masterAtBoot false, a true value here sends no second
  // update and leaves it off.
  bool masterAtResume = true;    // ... and after a later remote update
  // This and expectLoads are increases caused by the return itself, not totals.
  int expectShows = 0;
  int expectLoads = 0;
};

class AppOpenAdsResumeTest : public AppOpenAdsFixture, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(AppOpenAdsResumeTest, AReturnFromTheBackgroundFollowsTheSwitchesTheCoolDownAndOtherAds) {
  const ResumeCase& c = GetParam();
  // A load timeout of 0 lets the main scene take over as soon as it is loaded. With the usual hold
  // of 6 s, the 2 s loop below would end too early.
  const nlohmann::json remote = {{"B_APP_OPEN_ADS_ENABLED", c.masterAtBoot},
                                 {"B_APP_OPEN_ADS_EVERYTIME_ENABLED", c.everyTime},
                                 {"I_APP_OPEN_ADS_COOLDOWN", c.cooldown},
                                 {"I_APP_OPEN_ADS_LOAD_TIMEOUT", 0}};
  SetRemote(remote);
  Boot(0.0);
  while (!MainIsActive() && Now() < 2.0) runtime_.Frame(DT);
  ASSERT_TRUE(MainIsActive());

  // An ad shown and dismissed (the moment the cool-down counts from).
  network_.RaiseLoaded(AD_UNIT);
  // Shown directly on the network rather than through the game, so the same history exists in the
  // cases where the feature is switched off.
  network_.ShowAppOpenAd(AD_UNIT);
  network_.RaiseHidden(AD_UNIT);
  // The first ad was used up by the show, so a second one has to arrive for the return to have
  // anything ready. Without it the return is expected to ask for one load.
  if (c.adReady) network_.RaiseLoaded(AD_UNIT);
  engine::MediationAds& mediation = engine::MediationAds::Of(runtime_);
  if (c.other == Other::InterstitialClosed) {
    // The wait is split around the interstitial so that both distances come out right. With 40 and
    // 2, it closes 38 s after the dismissal and the return follows 2 s later.
    RunSeconds(c.sinceDismissal - c.otherEndedAgo);
    mediation.SetInterstitialLoaded(true);
    mediation.ShowInterstitial("test");
    mediation.RaiseClosed(engine::FullScreenAdKind::Interstitial, "test");
    RunSeconds(c.otherEndedAgo);
  } else {
    RunSeconds(c.sinceDismissal);
  }
  if (c.other == Other::InterstitialOnScreen) {
    mediation.SetInterstitialLoaded(true);
    mediation.ShowInterstitial("test");
    // Without this check the case could pass with no interstitial on screen, and so prove nothing.
    ASSERT_TRUE(mediation.IsFullScreenAdShowing());
  }
  if (c.other == Other::AppOpenAdOnScreen) {
    // Uses up the ready ad and leaves it open. The one loaded next means that a missing second
    // show cannot be put down to a lack of ads.
    network_.ShowAppOpenAd(AD_UNIT);
    network_.RaiseLoaded(AD_UNIT);  // the next one arrives while the first is on screen
  }
  if (!c.masterAtResume) {
    // Differs from the boot values in the master switch alone. No frame runs between this update
    // and the return, so the new value has to count at once.
    nlohmann::json off = remote;
    off["B_APP_OPEN_ADS_ENABLED"] = false;
    SetRemote(off);
  }

  // Taken after the whole set-up, which shows ads and may cause load requests of its own.
  const int loadsBefore = driver_.loads;
  const int showsBefore = driver_.shows;
  // No frame follows the pair, so an expected show or load must happen inside these calls and not
  // on a later update.
  runtime_.SendApplicationPause(true);
  runtime_.SendApplicationPause(false);
  EXPECT_EQ(driver_.shows - showsBefore, c.expectShows) << c.name;
  EXPECT_EQ(driver_.loads - loadsBefore, c.expectLoads) << c.name;
}

// With a cool-down of 30, a return after 20 s shows nothing and one after 40 s shows the ad. The
// last case has a cool-down of 0 and still expects nothing 2 s after a dismissal, so a short gap
// holds whatever the setting. For interstitials 2 s is too soon and 10 s is enough; the exact
// limit between them is not pinned here.
INSTANTIATE_TEST_SUITE_P(Resume, AppOpenAdsResumeTest,
                         ::testing::Values(ResumeCase{.name = "CoolDownNotPassedShowsNothing",
                                                      .everyTime = true,
                                                      .cooldown = 30,
                                                      .sinceDismissal = 20,
                                                      .adReady = true},
                                           ResumeCase{.name = "CoolDownPassedShowsThePreloadedAd",
                                                      .everyTime = true,
                                                      .cooldown = 30,
                                                      .sinceDismissal = 40,
                                                      .adReady = true,
                                                      .expectShows = 1},
                                           ResumeCase{.name = "NoAdReadyAsksForOneAndShowsNothing",
                                                      .everyTime = true,
                                                      .cooldown = 30,
                                                      .sinceDismissal = 40,
                                                      .adReady = false,
                                                      .expectLoads = 1},
                                           ResumeCase{.name = "EveryTimeOffShowsNothing",
                                                      .everyTime = false,
                                                      .cooldown = 0,
                                                      .sinceDismissal = 40,
                                                      .adReady = true},
                                           ResumeCase{.name = "MasterSwitchOffFromBootDoesNothing",
                                                      .everyTime = true,
                                                      .cooldown = 0,
                                                      .sinceDismissal = 40,
                                                      .adReady = true,
                                                      .masterAtBoot = false,
                                                      .masterAtResume = false},
                                           ResumeCase{.name = "MasterSwitchTurnedOffLaterDoesNothing",
                                                      .everyTime = true,
                                                      .cooldown = 0,
                                                      .sinceDismissal = 40,
                                                      .adReady = true,
                                                      .masterAtResume = false},
                                           ResumeCase{.name = "InterstitialOnScreenShowsNothing",
                                                      .everyTime = true,
                                                      .cooldown = 0,
                                                      .sinceDismissal = 40,
                                                      .adReady = true,
                                                      .other = Other::InterstitialOnScreen},
                                           ResumeCase{.name = "InterstitialClosedTwoSecondsAgoShowsNothing",
                                                      .everyTime = true,
                                                      .cooldown = 0,
                                                      .sinceDismissal = 40,
                                                      .adReady = true,
                                                      .other = Other::InterstitialClosed,
                                                      .otherEndedAgo = 2},
                                           ResumeCase{.name = "InterstitialClosedTenSecondsAgoShows",
                                                      .everyTime = true,
                                                      .cooldown = 0,
                                                      .sinceDismissal = 40,
                                                      .adReady = true,
                                                      .other = Other::InterstitialClosed,
                                                      .otherEndedAgo = 10,
                                                      .expectShows = 1},
                                           ResumeCase{.name = "AppOpenAdOnScreenShowsNoSecond",
                                                      .everyTime = true,
                                                      .cooldown = 0,
                                                      .sinceDismissal = 40,
                                                      .adReady = true,
                                                      .other = Other::AppOpenAdOnScreen},
                                           ResumeCase{.name = "AppOpenAdDismissedTwoSecondsAgoShowsNothing",
                                                      .everyTime = true,
                                                      .cooldown = 0,
                                                      .sinceDismissal = 2,
                                                      .adReady = true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
