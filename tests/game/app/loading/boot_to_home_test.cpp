// The real boot and main scenes, stepped frame by frame: once every readiness
// signal has arrived and the main scene is prepared, the home panel follows
// within a few frames (no fixed wait on the road from start to home).

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/date_time.h"
#include "engine/device/network_reachability.h"
#include "engine/device/preferences.h"
#include "engine/sdk/publisher_sdk.h"
#include "engine/sdk/remote_config_client.h"
#include "game/app/config/account_settings.h"
#include "game/app/save/save_location.h"
#include "game/framework/ui/ui_manager.h"
#include "game/game_types.h"
#include "game/screens/home/main_panel.h"
#include "tests/support/shipped_content.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr double DT = 1.0 / 60.0;
// The main scene's preparation (its file, then its references in batches:
// three steps today), the release, the switch at the end of a frame and the
// main scene's first frame. A fixed wait of the loading screen takes hundreds.
constexpr int FRAMES_FROM_READY_TO_HOME = 8;
constexpr int ONE_SECOND = 60;

struct BootCase {
  const char* name = "";
  double sdkDelay = 0.0;   // real seconds until the publisher SDK reports initialised
  bool sdkIsLast = false;  // the main scene is prepared before the SDK is ready
};

class BootToHomeTest : public ::testing::TestWithParam<BootCase> {
 protected:
  BootToHomeTest() {
    RegisterGameTypes();
    engine::Resources& resources = engine::Resources::Of(runtime);
    resources.SetContentRoot(test_support::ShippedContentFolder());
    resources.InstallSceneSource(runtime);
    SaveLocation::Of(runtime).SetFolder(data.Path());
    engine::Preferences::Of(runtime).SetFolder(data.Path());
    AccountSettings::Of(runtime).Load(test_support::ShippedContentFolder() / "Settings" / "account.json");
    runtime.SetDeviceClock(
        std::make_unique<engine::ManualDeviceClock>(*engine::DateTime::ParseIso8601("2026-03-01T12:00:00.000+00:00")));
    // With a network the loading screen waits for the SDK and the remote configuration.
    engine::NetworkReachability::Of(runtime).SetRemoteEndpoint("http://127.0.0.1:1/config");
    engine::RemoteConfigClient::Of(runtime).SetSourceValues(nlohmann::json::object());
  }

  bool HomePanelShows() {
    MainPanel* panel = nullptr;
    const PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance();
    return ui && ui->TryGetCurrentPanel(panel);
  }

  test_support::TempDir data;
  engine::Runtime runtime;
};

TEST_P(BootToHomeTest, HomePanelFollowsTheReadinessWithoutAFixedWait) {
  const BootCase& c = GetParam();
  engine::PublisherSdk& sdk = engine::PublisherSdk::Of(runtime);
  sdk.SetInitializationDelay(c.sdkDelay);
  runtime.LoadScene("Boot");
  std::optional<int> readyFrame;
  std::optional<int> homeFrame;
  for (int frame = 1; frame <= 600 && !homeFrame; ++frame) {
    runtime.Frame(DT);
    if (!readyFrame && sdk.IsInitialized() && engine::RemoteConfigClient::Of(runtime).IsReady()) readyFrame = frame;
    if (HomePanelShows()) homeFrame = frame;
  }
  ASSERT_TRUE(homeFrame) << c.name << ": no home panel within 10 s of game time";
  ASSERT_TRUE(readyFrame) << c.name;
  if (c.sdkIsLast) {
    EXPECT_LE(*homeFrame, *readyFrame + FRAMES_FROM_READY_TO_HOME) << c.name << ": ready at frame " << *readyFrame;
  } else {
    EXPECT_LE(*homeFrame, ONE_SECOND) << c.name << ": ready at frame " << *readyFrame;
  }
}

INSTANTIATE_TEST_SUITE_P(Boot, BootToHomeTest,
                         ::testing::Values(BootCase{"ProgramsSdkStartUp", 0.25, false},
                                           BootCase{"SdkReadyAfterTheMainSceneIsPrepared", 1.0, true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
