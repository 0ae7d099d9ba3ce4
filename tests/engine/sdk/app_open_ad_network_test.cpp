// App-open ads by ad unit: a show uses a ready ad up and keeps it on screen
// until the driver hides it; an unready unit shows nothing.

#include "engine/sdk/app_open_ad_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AppOpenAdNetwork;

// Only records what it is asked and never answers, so the tests play the ad side themselves with
// RaiseLoaded and RaiseHidden.
struct RecordingDriver : engine::AppOpenAdDriver {
  std::vector<std::string> calls;
  void OnLoadRequested(const std::string& adUnit) override { calls.push_back("load " + adUnit); }
  void OnShowStarted(const std::string& adUnit) override { calls.push_back("show " + adUnit); }
};

class AppOpenAds : public testing::Test {
 protected:
  engine::Runtime runtime;
  AppOpenAdNetwork& network = AppOpenAdNetwork::Of(runtime);
  RecordingDriver driver;
  std::vector<std::string> events;

  void SetUp() override {
    // The network is given a pointer to the fixture's own driver, whose calls list the tests then
    // read.
    network.SetDriver(&driver);
    network.onAdLoaded.AddListener([this](const std::string& unit) { events.push_back("loaded " + unit); });
    network.onAdHidden.AddListener([this](const std::string& unit) { events.push_back("hidden " + unit); });
  }
};

TEST_F(AppOpenAds, AShownAdIsUsedUpAndOnScreenUntilHidden) {
  network.LoadAppOpenAd("A1");
  EXPECT_FALSE(network.IsAppOpenAdReady("A1")) << "the driver decides when it loads";
  network.RaiseLoaded("A1");
  EXPECT_TRUE(network.IsAppOpenAdReady("A1"));
  EXPECT_FALSE(network.IsAppOpenAdReady("B2"));
  network.ShowAppOpenAd("A1");
  EXPECT_FALSE(network.IsAppOpenAdReady("A1"));
  EXPECT_TRUE(network.IsShowing());
  network.RaiseHidden("A1");
  EXPECT_FALSE(network.IsShowing());
  // Both lists are compared whole, so an extra or repeated call or event fails the test too.
  EXPECT_EQ(driver.calls, (std::vector<std::string>{"load A1", "show A1"}));
  EXPECT_EQ(events, (std::vector<std::string>{"loaded A1", "hidden A1"}));
}

TEST_F(AppOpenAds, AShowOfAnUnreadyUnitDoesNothing) {
  // Raised without a load request before it, which is why no "load A1" appears in the calls below.
  network.RaiseLoaded("A1");
  network.ShowAppOpenAd("B2");
  network.ShowAppOpenAd("A1");
  network.ShowAppOpenAd("A1");  // used up by the first show
  runtime.RunFrames(3);
  // Of three shows one reaches the driver: B2 was never loaded, and the first show of A1 used its
  // ad up.
  EXPECT_EQ(driver.calls, std::vector<std::string>{"show A1"});
}

TEST_F(AppOpenAds, WithoutADriverNothingLoads) {
  network.SetDriver(nullptr);
  network.LoadAppOpenAd("A1");
  // Plenty of frames, so that an ad loading by itself after a while would be noticed.
  runtime.RunFrames(120);
  EXPECT_FALSE(network.IsAppOpenAdReady("A1"));
  EXPECT_TRUE(events.empty());
}

}  // namespace
