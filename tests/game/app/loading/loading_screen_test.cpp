/*
 * Checks when the loading screen starts its bar and when it hands over to the main scene, for
 * different SDK delays, networks, remote timeouts and early releases. Boot sets the outside
 * conditions first and then builds the boot scene; the test steps frames and notes the first
 * movement of the bar and the first frame with the main scene active. A second, smaller fixture
 * covers the recorded start time, the launch flag and the screen's timer.
 */
#include "game/app/loading/loading_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>

#include "engine/assets/resources.h"
#include "engine/device/network_reachability.h"
#include "engine/sdk/publisher_sdk.h"
#include "engine/sdk/remote_config_client.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// As a delay this is never reached, so the SDK stays uninitialised for the whole run.
constexpr double NEVER = std::numeric_limits<double>::infinity();
constexpr double DT = 1.0 / 60.0;

struct BootCase {
  const char* name;
  double sdkDelay;  // real seconds until the SDK reports initialised
  bool networkReachable;
  // Empty and 0 differ: empty leaves the key out and the screen keeps its usual hold of 6 s, while
  // 0 removes the hold.
  std::optional<int> remoteTimeout;  // I_APP_OPEN_ADS_LOAD_TIMEOUT
  std::optional<double> overrideAt;  // real time at which onTimeOutOverriden is raised
  double expectLoadStart;            // real time the bar first moves
  double expectActivation;           // real time "Main" is the active scene
};

class LoadingScreenTest : public ::testing::TestWithParam<BootCase> {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(content_ / "Scenes");
    std::filesystem::create_directories(content_ / "Resources" / "Boot");
    // The probe's field points to an asset in a second file, so preparing this scene includes
    // resolving a reference and not just reading one document.
    std::ofstream(content_ / "Scenes" / "Main.json")
        << R"({"scene": [{"name": "MainRoot", "components": [{"type": "LoadingProbe", "fields": {"value": {"asset": "Boot/Value"}}}]}]})";
    std::ofstream(content_ / "Resources" / "Boot" / "Value.json") << R"({"asset": "LoadingProbeValue"})";
    // Both types must be registered before the scene loads, because the documents refer to them by
    // the names given in Describe.
    engine::Registry().Add<ProbeValue>();
    engine::Registry().Add<Probe>();
    engine::Resources& resources = engine::Resources::Of(runtime_);
    resources.SetContentRoot(content_.Path());
    engine::Resources::InstallSceneSource(runtime_);
  }

  void Boot(const BootCase& c) {
    engine::PublisherSdk::Of(runtime_).SetInitializationDelay(c.sdkDelay);
    if (c.networkReachable) engine::NetworkReachability::Of(runtime_).SetRemoteEndpoint("http://127.0.0.1:1/config");
    nlohmann::json remote = nlohmann::json::object();
    if (c.remoteTimeout) remote["I_APP_OPEN_ADS_LOAD_TIMEOUT"] = *c.remoteTimeout;
    engine::RemoteConfigClient::Of(runtime_).SetSourceValues(remote);

    engine::SceneObject& boot = runtime_.CreateObject("Boot");
    AdBoot& adBoot = boot.AddComponent<AdBoot>();
    fill_ = engine::Ref<engine::Image>(&boot.AddComponent<engine::Image>());
    // Starts empty so that the first value above zero marks the moment the loading began.
    fill_->fillAmount = 0.0f;
    LoadingScreen& screen = boot.AddComponent<LoadingScreen>();
    screen.adBoot = engine::Ref<AdBoot>(&adBoot);
    screen.loadFill = fill_;
    screen_ = engine::Ref<LoadingScreen>(&screen);
  }

  bool MainIsActive() { return runtime_.ActiveScene().Name() == "Main"; }

  struct ProbeValue final : engine::Asset {
    static void Describe(engine::TypeBuilder<ProbeValue>& t) { t.Name("LoadingProbeValue"); }
  };
  struct Probe final : engine::Component {
    static void Describe(engine::TypeBuilder<Probe>& t) {
      t.Name("LoadingProbe");
      t.Field<&Probe::value>("value");
    }
    std::shared_ptr<ProbeValue> value;
  };

  test_support::TempDir content_;
  engine::Runtime runtime_;
  // Points into the boot scene and goes dead with it, as screen_ does, so the test checks both
  // before use.
  engine::Ref<engine::Image> fill_;
  engine::Ref<LoadingScreen> screen_;
};

TEST_P(LoadingScreenTest, ReadinessLoadAndActivationFollowTheClockAndTheSignals) {
  const BootCase& c = GetParam();
  Boot(c);
  std::optional<double> loadStart;
  std::optional<double> activation;
  int endedCalls = 0;
  // Starts as true so that the later check also fails if the event is never raised.
  bool mainActiveWhenEnded = true;
  screen_->onLoadingScreenEnded.AddListener([&] {
    ++endedCalls;
    mainActiveWhenEnded = MainIsActive();
  });
  // The longest case activates at 15 s, so 20 s leaves room and still ends a run that gets stuck.
  while (runtime_.GetClock().RealTime() < 20.0 && !activation) {
    // Raised before each frame from that time until the main scene is active, so it may come more
    // than once; the ended event must still be raised a single time.
    if (c.overrideAt && screen_ && runtime_.GetClock().RealTime() >= *c.overrideAt) {
      screen_->onTimeOutOverriden.Invoke();
    }
    runtime_.Frame(DT);
    if (!loadStart && fill_ && fill_->fillAmount > 0.0f) loadStart = runtime_.GetClock().RealTime();
    if (MainIsActive()) activation = runtime_.GetClock().RealTime();
  }
  ASSERT_TRUE(loadStart) << c.name;
  ASSERT_TRUE(activation) << c.name;
  EXPECT_NEAR(*loadStart, c.expectLoadStart, 0.1) << c.name;
  EXPECT_NEAR(*activation, c.expectActivation, 0.1) << c.name;
  EXPECT_EQ(endedCalls, 1) << c.name;
  EXPECT_FALSE(mainActiveWhenEnded) << c.name;
  EXPECT_FALSE(screen_) << "the boot scene is replaced";
  EXPECT_NE(runtime_.FindFirst<Probe>(), nullptr);
  EXPECT_TRUE(LoadingTimes::Of(runtime_).fromLoadingScreen);
}

// With the SDK at 3 s the bar starts at 3 but the switch stays at 6, so the hold counts from the
// start and not from readiness. With no SDK the wait ends at 8 s, when the hold is already over,
// and just the load remains: 0.05 s, or three frames. A remote timeout of 600 is cut to 15.
INSTANTIATE_TEST_SUITE_P(
    Boot, LoadingScreenTest,
    ::testing::Values(BootCase{"SdkReadyEarly", 0.0, true, {}, {}, 0.0, 6.0},
                      BootCase{"SdkReadyAfterThreeSeconds", 3.0, true, {}, {}, 3.0, 6.0},
                      BootCase{"SdkNeverReadyGivesUpAtEight", NEVER, true, {}, {}, 8.0, 8.05},
                      BootCase{"NoNetworkDoesNotWait", NEVER, false, {}, {}, 0.0, 6.0},
                      BootCase{"ReleasedEarlyByTheOpenAds", 0.0, true, {}, 2.0, 0.0, 2.0},
                      BootCase{"OverrideBeforeTheHoldWaitsForTheLoad", 0.0, true, {}, 0.0, 0.0, 0.05},
                      BootCase{"RemoteTimeoutZeroActivatesOnceLoaded", 0.0, true, 0, {}, 0.0, 0.05},
                      BootCase{"RemoteTimeoutIsClampedToFifteen", 0.0, true, 600, {}, 0.0, 15.0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Short runs that never reach the switch; an empty content folder keeps the
// background load from preparing the real main scene.
class LoadingScreenTimesTest : public ::testing::Test {
 protected:
  LoadingScreenTimesTest() { engine::Resources::Of(runtime).SetContentRoot(content_.Path()); }

  test_support::TempDir content_;
  engine::Runtime runtime;
};

TEST_F(LoadingScreenTimesTest, StartIsRecordedAndAPauseClearsTheLaunchFlag) {
  const engine::DateTime launch = *engine::DateTime::ParseIso8601("2026-03-01T09:30:00+01:00");
  // Replaces the clock before the screen exists, so the recorded start has a known value to be
  // compared with.
  runtime.SetDeviceClock(std::make_unique<engine::ManualDeviceClock>(launch));
  engine::SceneObject& boot = runtime.CreateObject("Boot");
  LoadingScreen& screen = boot.AddComponent<LoadingScreen>();
  screen.adBoot = engine::Ref<AdBoot>(&boot.AddComponent<AdBoot>());
  runtime.RunFrames(2);
  LoadingTimes& times = LoadingTimes::Of(runtime);
  EXPECT_TRUE(times.fromLoadingScreen);
  EXPECT_EQ(times.startLoadingTime, launch);
  // A resume with no pause before it, to show that the flag is cleared by going to the background
  // and not by coming back.
  runtime.SendApplicationPause(false);
  EXPECT_TRUE(times.fromLoadingScreen) << "a resume changes nothing";
  runtime.SendApplicationPause(true);
  EXPECT_FALSE(times.fromLoadingScreen);
}

TEST_F(LoadingScreenTimesTest, TimerRunsOnScaledTime) {
  LoadingScreen& screen = runtime.CreateObject("Boot").AddComponent<LoadingScreen>();
  // No adBoot is set on this screen, so its error has to be announced before the first frame. The
  // timer is expected to run all the same.
  test_support::ExpectErrorLog("has no adBoot");
  runtime.GetClock().SetTimeScale(0.5f);
  runtime.RunFrames(61, DT);
  // 61 frames of 1/60 s at half speed give about 0.508 s, inside the tolerance of 0.02; real time
  // would give 1.017.
  EXPECT_NEAR(screen.Timer(), 0.5f, 0.02f);
  EXPECT_FALSE(screen.IsTimeout());
}

}  // namespace
