// What the main scene wires up in content rather than in code.

#include <gtest/gtest.h>

#include "engine/device/vibration.h"
#include "engine/sdk/analytics_client.h"
#include "engine/ui/button.h"
#include "game/app/main/main.h"
#include "game/framework/collectibles/collectible_model.h"
#include "tests/game/run/mode/main_scene_fixture.h"

namespace run_mode_test {
namespace {

using MainSceneWiring = MainSceneTest;

// The developer's vibration button is authored off; its click reaches the
// device's plain vibration through Main.
TEST_F(MainSceneWiring, TheVibrateButtonBuzzesTheDeviceOnce) {
  Enter(1);
  engine::SceneObject* button = runtime.FindObject("UI/VibrateButton");
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->GetComponent<engine::Button>(), nullptr);
  button->GetComponent<engine::Button>()->Click();
  ASSERT_EQ(haptics.Pulses().size(), 1u);
  EXPECT_EQ(haptics.Pulses()[0].kind, engine::VibrationKind::Buzz);
}

TEST_F(MainSceneWiring, MainHoldsTheCharacterTextureSwapper) {
  Enter(1);
  ASSERT_NE(Main::Instance(), nullptr);
  const PlayerColors* colors = Main::Instance()->PlayerColors();
  ASSERT_NE(colors, nullptr);
  EXPECT_EQ(colors->ResourcePath(), "Characters/PlayerColors");
  EXPECT_NE(colors->playerMaterial, nullptr);
}

// A collectible model turns only when a manager has taken its registration.
TEST_F(MainSceneWiring, ACollectibleModelSpinsUnderTheScenesManager) {
  Enter(1);
  engine::SceneObject& model = runtime.CreateObject("Coin");
  model.AddComponent<PelkoBase::CollectibleModel>().shouldRotate = true;
  RunSeconds(0.25f);
  EXPECT_NE(model.GetTransform().LocalRotation(), engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Main's analytics facade reports to the SDK's client, and the save manager's
// attribution hook hands the milestones the completed level, before it advances.
TEST_F(MainSceneWiring, ACompletedLevelReachesTheAttributionMilestones) {
  Enter(5);
  SaveGameManager* save = SaveGameManager::Instance();
  ASSERT_NE(save, nullptr);
  ASSERT_EQ(save->Level(), 5);
  std::vector<std::string> heard;
  engine::AnalyticsClient::Of(runtime).onTracked.AddListener([&](const nlohmann::json& event) {
    heard.push_back(event["name"].get<std::string>() +
                    (event.contains("event") ? " " + event["event"].get<std::string>() : ""));
  });
  save->OnLevelDone(LevelType::Normal);
  EXPECT_EQ(heard, (std::vector<std::string>{"level_completed", "attribution Level_achieved_5"}));
}

}  // namespace
}  // namespace run_mode_test
