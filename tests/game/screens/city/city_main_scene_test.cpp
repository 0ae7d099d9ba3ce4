// The city screens in the game's main scene: the home panel's city button and
// its dot, and the city tutorial: when it starts, what it rings, what the
// runner does meanwhile, and how it ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/device/preferences.h"
#include "engine/input/fingers.h"
#include "engine/render/camera.h"
#include "engine/sdk/remote_config_client.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/tutorials/tutorial_manager.h"
#include "game/meta/city/city_map.h"
#include "game/meta/city/city_map_gain.h"
#include "game/meta/city/ui_city_map.h"
#include "game/player/player.h"
#include "game/screens/city/city_builder_reward_panel.h"
#include "game/screens/city/city_builder_tutorial.h"
#include "game/screens/city/shown_city.h"
#include "game/screens/city/ui_open_city_builder_button.h"
#include "game/screens/home/main_panel.h"
#include "game/screens/home/world_overlay.h"
#include "game/screens/tutorial/ui_tutorial.h"
#include "tests/game/run/mode/main_scene_fixture.h"

namespace {

using PelkoBase::Meta::UiCityMap;
using PelkoBase::Meta::UiCityMapItemCard;
using PelkoBase::Tutorials::CityBuilderTutorial;
using PelkoBase::Tutorials::TutorialManager;

constexpr long long RICH = 100'000'000;                  // covers any building of the shipped city
constexpr const char* FIRST_BUILDING = "city.lemonade";  // the shipped city's first building

class CityTutorial : public run_mode_test::MainSceneTest {
 protected:
  // The player's window, half the reference canvas: a point taken in canvas units instead of pixels lands wrong.
  CityTutorial() { engine::Fingers::Of(runtime).SetScreenSize({540, 960}); }

  /// Enters the run mode at `level` with `cash`, the city builder on (or off) and the tutorial done (or not),
  /// and lets the entry settle.
  LevelMode& EnterCity(int level, long long cash, bool cityBuilder = true, bool finished = false) {
    engine::RemoteConfigClient::Of(runtime).SetSourceValues({{"B_USE_CITY_BUILDER", cityBuilder}});
    WriteSave({{"level", level}, {"cash", cash}});
    if (finished) Prefs().SetInt(CityBuilderTutorial::FINISHED_KEY, 1);
    LevelMode& mode = Enter(level);
    if (engine::Camera* camera = engine::Camera::Active(runtime)) camera->SetPixelSize({540, 960});
    RunUntilLoaded(mode);
    Settle();
    return mode;
  }

  void Settle() {
    for (int i = 0; i < 5; ++i) runtime.Frame(DT);
  }

  engine::PreferenceStore& Prefs() { return engine::Preferences::Of(runtime).Store(); }
  bool InTutorial() const {
    const TutorialManager* manager = TutorialManager::Instance();
    return manager && manager->IsInTutorial;
  }
  bool Finished() { return Prefs().GetInt(CityBuilderTutorial::FINISHED_KEY, 0) == 1; }
  UiCityMap& City() { return *PelkoBase::Meta::ShownCity::Of(runtime).View(); }
  Game::UI::UITutorial& Overlay() { return *Game::UI::UITutorial::Instance(); }
  bool Ringed() { return Overlay().highlightCircle->ActiveSelf(); }
  engine::Vec2 RingAt() {
    const engine::Vec3 at = Overlay().highlightCircle->GetTransform().Position();
    return {at.x, at.y};
  }
  static engine::Vec2 CentreOf(engine::Component& element) {
    return element.GetComponent<engine::RectTransform>()->WorldRect().Center();
  }

  engine::Button& CityButton() {
    MainPanel* home = Current<MainPanel>();
    EXPECT_NE(home, nullptr);
    return *home->cityBuilderButton->GetComponentInChildren<engine::Button>();
  }

  std::vector<UiCityMapItemCard*> ShownCards() {
    std::vector<UiCityMapItemCard*> shown;
    for (const engine::Ref<UiCityMapItemCard>& card : City().Cards()) {
      if (card && card->Owner().ActiveInHierarchy()) shown.push_back(card.Get());
    }
    return shown;
  }

  /// Cards switched off themselves (the tutorial hides the ones it does not ring).
  int HiddenCards() {
    int hidden = 0;
    for (const engine::Ref<UiCityMapItemCard>& card : City().Cards()) hidden += card && !card->Owner().ActiveSelf();
    return hidden;
  }

  /// Opens the city through the home panel's button and waits for the card step.
  UiCityMapItemCard& OpenCityToTheCard() {
    CityButton().Click();
    Settle();
    const std::vector<UiCityMapItemCard*> shown = ShownCards();
    EXPECT_EQ(shown.size(), 1u) << "the ringed card stands alone";
    return *shown.front();
  }

  GameState StateAfterATouch(LevelMode& mode) {
    mode.Player()->OnFingerDown(engine::Finger{});
    return mode.gameState->Value();
  }
};

TEST_F(CityTutorial, TheCityButtonOpensTheCityWithTheHomePanelAndTheWorldStripHiddenUntilItCloses) {
  LevelMode& mode = EnterCity(6, 0, true, true);
  MainPanel& home = *Current<MainPanel>();
  ASSERT_TRUE(home.cityBuilderButton->ActiveSelf());
  std::vector<engine::SceneObject*> shown;
  for (const auto& part : home.Owner().Children()) {
    if (part->ActiveSelf()) shown.push_back(part.get());
  }
  CityButton().Click();
  runtime.Frame(DT);
  EXPECT_TRUE(City().IsOpen());
  EXPECT_EQ(mode.gameState->Value(), GameState::CityBuilder);
  for (const auto& part : home.Owner().Children()) EXPECT_FALSE(part->ActiveSelf()) << part->Name();
  WorldOverlay* strip = nullptr;
  ASSERT_TRUE(PelkoBase::UiManager::Instance()->TryGetOverlay(strip));
  EXPECT_FALSE(strip->IsVisible());

  City().Close();
  runtime.Frame(DT);
  EXPECT_EQ(mode.gameState->Value(), GameState::Start);
  std::vector<engine::SceneObject*> back;
  for (const auto& part : home.Owner().Children()) {
    if (part->ActiveSelf()) back.push_back(part.get());
  }
  EXPECT_EQ(back, shown) << "the home panel as it was";
  EXPECT_TRUE(strip->IsVisible());
}

// The dot: a locked building the cash covers, or a built one whose next upgrade it covers, and it follows
// every change of the cash.
TEST_F(CityTutorial, TheCityButtonsDotShowsWhileTheCashCoversAnUnlockOrAnUpgrade) {
  LevelMode& mode = EnterCity(6, 0, true, true);
  MainPanel& home = *Current<MainPanel>();
  const auto* button = home.cityBuilderButton->GetComponentInChildren<PelkoBase::Meta::UIOpenCityBuilderButton>();
  ASSERT_NE(button, nullptr);
  auto dot = [button] { return button->newContentDot->ActiveSelf(); };
  SaveGameManager& save = *SaveGameManager::Instance();
  const std::vector<engine::Ref<PelkoBase::Meta::CityMapItem>>& buildings = mode.CityMap()->Items();
  ASSERT_FALSE(buildings.empty());
  int cheapestUnlock = std::numeric_limits<int>::max();
  for (const auto& building : buildings) cheapestUnlock = std::min(cheapestUnlock, building->Data().UnlockPrice());
  EXPECT_FALSE(dot());
  save.SetCash(cheapestUnlock - 1);
  EXPECT_FALSE(dot());
  save.SetCash(cheapestUnlock);
  EXPECT_TRUE(dot());

  // Every building built: only an upgrade can light it now.
  save.SetCash(RICH);
  for (const auto& building : buildings) ASSERT_TRUE(building->Data().Unlock());
  int cheapestUpgrade = std::numeric_limits<int>::max();
  for (const auto& building : buildings) cheapestUpgrade = std::min(cheapestUpgrade, building->Data().UpgradePrice());
  save.SetCash(cheapestUpgrade - 1);
  EXPECT_FALSE(dot());
  save.SetCash(cheapestUpgrade);
  EXPECT_TRUE(dot());
}

// The run mode's entry offers the city's income once its period has run out, after the idle earnings.
TEST_F(CityTutorial, ADueIncomeIsOfferedAtEntryAndItsClaimPaysItAndStartsTheNextPeriod) {
  engine::RemoteConfigClient::Of(runtime).SetSourceValues({{"B_USE_CITY_BUILDER", true}});
  Prefs().SetInt(CityBuilderTutorial::FINISHED_KEY, 1);
  Prefs().SetString(PelkoBase::Meta::CityMapGain::NEXT_CLAIM_TICKS_KEY, "0");  // long due
  std::ofstream(data / SaveGameManager::FILE_NAME) << nlohmann::json{
      {"SaveData100", {{"level", 6}, {"cash", 1000}}},
      {SaveGameManager::CITY_MAP_TAG,
       {{"buildings", {{FIRST_BUILDING, 0}}}}}}.dump();
  LevelMode& mode = Enter(6);
  auto* reward = Current<PelkoBase::Meta::CityBuilderRewardPanel>();
  ASSERT_NE(reward, nullptr);
  runtime.Frame(DT);
  EXPECT_FALSE(mode.IsReady()) << "the entry waits for the claim";
  const int gain = mode.CityMap()->TotalGain();
  ASSERT_GT(gain, 0);

  reward->getButton->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(SaveGameManager::Instance()->Cash(), 1000 + gain);
  EXPECT_FALSE(mode.CityMapGain()->CanClaim());
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(mode.CityMapGain()->TimeLeft()).count(),
            mode.CityMapGain()->ClaimDuration())
      << "a whole new period";
  EXPECT_NE(Current<MainPanel>(), nullptr);
  runtime.Frame(DT);
  EXPECT_TRUE(mode.IsReady());
}

struct StartCase {
  const char* name;
  bool cityBuilder;
  int level;
  bool finished;
};

class CityTutorialStart : public CityTutorial, public testing::WithParamInterface<StartCase> {};

TEST_P(CityTutorialStart, NothingHappensOnLevelLoadWhenTheTutorialIsNotDue) {
  const StartCase& c = GetParam();
  LevelMode& mode = EnterCity(c.level, RICH, c.cityBuilder, c.finished);
  EXPECT_FALSE(InTutorial());
  EXPECT_EQ(StateAfterATouch(mode), GameState::Ingame);
}

INSTANTIATE_TEST_SUITE_P(Cases, CityTutorialStart,
                         testing::Values(StartCase{"CityBuilderOff", false, 6, false},
                                         StartCase{"BelowTheMinimumLevel", true, 5, false},
                                         StartCase{"AlreadyFinished", true, 6, true}),
                         [](const testing::TestParamInfo<StartCase>& param) { return std::string(param.param.name); });

TEST_F(CityTutorial, WithNothingAffordableItEndsAtOnceUnfinishedAndTheRunnerTakesTouches) {
  LevelMode& mode = EnterCity(6, 0);
  EXPECT_FALSE(InTutorial());
  EXPECT_FALSE(Finished());
  EXPECT_EQ(StateAfterATouch(mode), GameState::Ingame);
}

TEST_F(CityTutorial, RingsTheCityButtonAndTheRunnerIgnoresTouchesMeanwhile) {
  LevelMode& mode = EnterCity(6, RICH);
  ASSERT_TRUE(InTutorial());
  EXPECT_TRUE(Ringed());
  const engine::Vec2 button = CentreOf(CityButton());
  EXPECT_NEAR(RingAt().x, button.x, 1.0f);
  EXPECT_NEAR(RingAt().y, button.y, 1.0f);
  EXPECT_EQ(Overlay().message->text, "Open");
  EXPECT_EQ(StateAfterATouch(mode), GameState::Start);
}

TEST_F(CityTutorial, OpeningTheCityRingsTheFirstAffordableBuildingsCardAloneAndBuyingItFinishes) {
  LevelMode& mode = EnterCity(6, RICH);
  UiCityMapItemCard& card = OpenCityToTheCard();
  EXPECT_EQ(card.Item(), mode.CityMap()->Items().front().Get()) << "the first building in city order";
  EXPECT_TRUE(Ringed());
  EXPECT_EQ(Overlay().message->text, "Click to buy");
  const engine::Vec3 pivot = card.GetTransform().Position();
  EXPECT_NEAR(RingAt().x, pivot.x, 1.0f);
  EXPECT_NEAR(RingAt().y, pivot.y, 1.0f);

  card.unlockButton->Click();
  Settle();
  EXPECT_TRUE(Finished());
  EXPECT_FALSE(InTutorial());
  EXPECT_FALSE(Ringed());
  EXPECT_FALSE(Overlay().message->Owner().ActiveSelf());
  EXPECT_EQ(HiddenCards(), 0) << "every card is back";
}

// Closing the city at the card step used to leave the tutorial waiting for a purchase that could not
// come, with the runner ignoring every touch for the rest of the session.
TEST_F(CityTutorial, ClosingTheCityBeforeBuyingEndsItUnfinishedAndItStartsAgainAtTheNextLevelLoad) {
  LevelMode& mode = EnterCity(6, RICH);
  OpenCityToTheCard();
  City().Close();
  Settle();
  EXPECT_FALSE(InTutorial());
  EXPECT_FALSE(Finished());
  EXPECT_FALSE(Ringed());
  EXPECT_EQ(HiddenCards(), 0) << "the hidden cards are back";
  EXPECT_EQ(StateAfterATouch(mode), GameState::Ingame);

  mode.RestartLevel();
  RunUntilLoaded(mode);
  Settle();
  EXPECT_TRUE(InTutorial());
  EXPECT_TRUE(Ringed());
}

}  // namespace
