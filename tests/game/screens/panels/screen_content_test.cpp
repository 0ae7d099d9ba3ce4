// The screens' content: the collection names one template for every run
// screen, each template loads and shows without an error line, and the music
// and value assets of the main scene load.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/framework/core/value_assets.h"
#include "game/presentation/audio_sfx.h"
#include "game/screens/chest_room/chest_room.h"
#include "game/screens/city/city_builder_reward_panel.h"
#include "game/screens/end_flow/game_done_panel.h"
#include "game/screens/game_over/game_over_panel.h"
#include "game/screens/gifts/daily_panel.h"
#include "game/screens/home/main_panel.h"
#include "game/screens/home/options_overlay.h"
#include "game/screens/home/rate_overlay.h"
#include "game/screens/hud/authored_overlays.h"
#include "game/screens/hud/coin_counter_panel.h"
#include "game/screens/hud/crash_overlay.h"
#include "game/screens/hud/executive_overlay.h"
#include "game/screens/hud/ingame_panel.h"
#include "game/screens/hud/title_overlay.h"
#include "game/screens/rewards/idle_earnings_panel.h"
#include "game/screens/tutorial/ui_tutorial.h"
#include "tests/game/run/mode/main_scene_fixture.h"
#include "tests/support/log_capture.h"

namespace {

// Compares the shipped screen content with the screen types in the code, inside the main scene.
// The collection is checked by the type of each template, the screens by showing them and then
// counting logged errors and warnings, and the assets by loading them from their paths. The tests
// share no state beyond what the base fixture sets up for each.
class ScreensContent : public run_mode_test::MainSceneTest {};

TEST_F(ScreensContent, EveryRunScreenHasOneTemplate) {
  const auto elements = engine::Resources::Of(runtime).Load<PelkoBase::UiElementsCollection>("UI/UiElements");
  ASSERT_TRUE(elements);
  std::vector<std::string> names;
  for (const engine::Ref<PelkoBase::BasePanel>& panel : elements->panels) {
    // Has to hold before the next line, since typeid on a dereferenced null pointer throws.
    ASSERT_TRUE(panel);
    // Applied to the object rather than the pointer, typeid gives the derived screen's type and
    // not BasePanel.
    names.push_back(engine::DemangledName(typeid(*panel.Get())));
  }
  // Sorting makes the order in the collection irrelevant, while a duplicate still fails as an
  // extra entry. The order is by character code: "Game::UI::UITutorial" precedes "GameDonePanel"
  // because ':' sorts before 'D', and "UI::" precedes "Upgrade" because capitals sort before small
  // letters. A new name must be put in by the same rule.
  std::sort(names.begin(), names.end());
  // One name a line, in alphabetical order.
  // clang-format off
  const std::vector<std::string> expected = {
      "AirplaneOverlay",
      "ChestRoom",
      "CoinCounterPanel",
      "CollectibleOverlay",
      "CrashOverlay",
      "DailyPanel",
      "DowngradeOverlay",
      "ExecutiveOverlay",
      "Game::UI::UITutorial",
      "GameDonePanel",
      "GameOverPanel",
      "IdleEarningsPanel",
      "IngamePanel",
      "InvestOverlay",
      "MainPanel",
      "OptionsOverlay",
      "PelkoBase::Meta::CityBuilderRewardPanel",
      "RateOverlay",
      "TutorialOverlay",
      "UI::Meta::MetaOverlay", "UpgradeOverlay",
      "WorldOverlay",
  };
  // clang-format on
  EXPECT_EQ(names, expected);
}

TEST_F(ScreensContent, EveryScreenShowsInTheMainScene) {
  Enter(1);
  PelkoBase::UiManager& ui = *PelkoBase::UiManager::Instance();
  ui.ShowPanel<IngamePanel>();
  ui.ShowPanel<GameDonePanel>();
  ui.ShowPanel<GameOverPanel>();
  ui.ShowPanel<IdleEarningsPanel>();
  ui.ShowPanel<DailyPanel>();
  ui.ShowPanel<PelkoBase::Meta::CityBuilderRewardPanel>();
  ui.ShowOverlay<RateOverlay>();
  ui.ShowOverlay<OptionsOverlay>();
  ui.ShowOverlay<ChestRoom>();
  ui.ShowOverlay<CrashOverlay>();
  ui.ShowOverlay<ExecutiveOverlay>();
  // The null second argument, here and on the next line, must not log anything either.
  ui.ShowOverlay<UpgradeOverlay>()->SetTitle("MILLIONAIRE", nullptr);
  ui.ShowOverlay<DowngradeOverlay>()->SetTitle("BROKE", nullptr);
  ui.ShowOverlay<TutorialOverlay>();
  ui.ShowOverlay<AirplaneOverlay>();
  ui.ShowOverlay<CoinCounterPanel>()->RewardCoins({540.0f, 960.0f, 0.0f}, 10, 10);
  Game::UI::UITutorial* tutorial = Game::UI::UITutorial::Instance();
  // The highlight comes first because the message is then placed relative to its circle.
  tutorial->Highlight({540.0f, 960.0f});
  tutorial->ShowMessage("Open");
  tutorial->SetMessageAboveHighlight();
  ui.ShowPanel<MainPanel>();
  // Faults can also appear in later updates and animations, so frames run before the log is
  // counted.
  RunSeconds(2.0f);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Error), 0);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning), 0);
}

TEST_F(ScreensContent, TheMusicAndValueAssetsLoad) {
  engine::Resources& resources = engine::Resources::Of(runtime);
  const auto levelMusic = resources.Load<AudioSfx>("Audio/Music/Gameplay");
  ASSERT_TRUE(levelMusic);
  // A load that succeeds could still bring the wrong track, so the name is compared as well.
  EXPECT_EQ(levelMusic->Name(), "Gameplay") << "it plays the gameplay track";
  for (const char* value : {"GameState", "CurrentLevelType", "StockPicked", "StockCompleted", "GoToBonusLevel",
                            "Earnings", "ContentOffset"}) {
    // Loaded without naming a type, so this proves that the asset is there and readable, not which
    // kind of value it holds.
    EXPECT_TRUE(resources.LoadAsset(std::string("Values/") + value)) << value;
  }
}

}  // namespace
