#pragma once
// The home screen of the real main scene: enters at a level, waits for the
// load, and swaps in ads and analytics the test controls.

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/sdk/mediation_ads.h"
#include "engine/sdk/remote_config_client.h"
#include "game/app/main/main.h"
#include "game/screens/home/main_panel.h"
#include "game/screens/home/upgrade_button.h"
#include "tests/game/run/mode/main_scene_fixture.h"
#include "tests/game/run/mode/run_mode_fixture.h"

namespace home_test {

class HomeTest : public run_mode_test::MainSceneTest {
 protected:
  /// Remote values for the next EnterHome (keys and values as the remote source gives them).
  void SetRemote(const nlohmann::json& values) { engine::RemoteConfigClient::Of(runtime).SetSourceValues(values); }

  /// Enters the main scene at the level, waits for the load and returns the home panel.
  MainPanel& EnterHome(int level) {
    // The screens start with a video ready, as they find the ads the test swaps in.
    engine::MediationAds::Of(runtime).SetRewardedVideoLoaded(true);
    mode = &Enter(level);
    RunUntilLoaded(*mode);
    auto heldAds = std::make_unique<run_mode_test::HeldAds>();
    ads = heldAds.get();
    Main::Instance()->pelkoAds = std::move(heldAds);
    auto recording = std::make_unique<game_test::RecordingAnalytics>();
    analytics = recording.get();
    SaveGameManager::Instance()->SetAnalytics(analytics);
    Main::Instance()->analytics = std::move(recording);
    MainPanel* panel = Current<MainPanel>();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }

  /// The home panel's upgrade button of that type.
  UpgradeButton& Upgrade(MainPanel& panel, UpgradeType type) {
    std::vector<UpgradeButton*> buttons;
    panel.Owner().GetComponentsInChildren(buttons, true);
    for (UpgradeButton* button : buttons) {
      if (button->upgradeType == type) return *button;
    }
    ADD_FAILURE() << "no upgrade button of type " << static_cast<int>(type);
    return *buttons.front();
  }

  SaveGameManager& Save() { return *SaveGameManager::Instance(); }

  LevelMode* mode = nullptr;
  run_mode_test::HeldAds* ads = nullptr;
  game_test::RecordingAnalytics* analytics = nullptr;
};

}  // namespace home_test
