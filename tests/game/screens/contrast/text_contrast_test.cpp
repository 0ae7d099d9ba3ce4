// Every text on every screen stands out from what is drawn behind it: a
// contrast ratio of at least 4.5:1, measured from frames the game renders in
// the offscreen window. Each screen of the UI collection is shown in turn in
// the main scene at level 3 (panels as the current panel, overlays over the
// run), in its states: the game-over panel's two views, the end-of-level panel
// at moments of its flow.

#include "tests/game/screens/contrast/text_contrast.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/input/fingers.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/reflection.h"
#include "engine/sdk/remote_config_client.h"
#include "game/app/main/bonus_goal_progress.h"
#include "game/app/main/main.h"
#include "game/app/save/save_game_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/meta/items/meta_data.h"
#include "game/player/player.h"
#include "game/screens/chest_room/chest_room.h"
#include "game/screens/city/city_builder_reward_panel.h"
#include "game/screens/city/shown_city.h"
#include "game/screens/collectibles/collectible_overlay.h"
#include "game/screens/end_flow/game_done_panel.h"
#include "game/screens/game_over/game_over_panel.h"
#include "game/screens/gifts/daily_panel.h"
#include "game/screens/home/main_panel.h"
#include "game/screens/home/options_overlay.h"
#include "game/screens/home/rate_overlay.h"
#include "game/screens/home/world_overlay.h"
#include "game/screens/hud/authored_overlays.h"
#include "game/screens/hud/coin_counter_panel.h"
#include "game/screens/hud/crash_overlay.h"
#include "game/screens/hud/executive_overlay.h"
#include "game/screens/hud/ingame_panel.h"
#include "game/screens/hud/title_overlay.h"
#include "game/screens/island/meta_overlay.h"
#include "game/screens/rewards/idle_earnings_panel.h"
#include "game/screens/tutorial/ui_tutorial.h"
#include "game/track/boards/invest_overlay.h"
#include "tests/game/run/mode/main_scene_fixture.h"
#include "tests/game/run/mode/run_mode_fixture.h"
#include "tests/game/screens/chest_room/scripted_chest_random.h"
#include "tests/support/gl_window/shared_gl_window.h"

namespace {

constexpr double MINIMUM_RATIO = 4.5;

class ScreenContrast;

struct ScreenCase {
  const char* name;
  const char* type;  // the screen's class, as the UI collection lists its template
  PelkoBase::BasePanel* (*show)(ScreenContrast&);
  int level = 3;  // the level entered
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class ScreenContrast : public run_mode_test::MainSceneTest, public testing::WithParamInterface<ScreenCase> {
 public:
  void SetUp() override {
    std::string why;
    window = test_support::SharedGlWindow({540, 960, "text contrast", false, false, true}, why);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 core context: " << why;
    render = &engine::RenderSystem::Of(runtime);
    ASSERT_TRUE(render->AttachWindow(window));
    engine::Fingers::Of(runtime).SetScreenSize(window->DrawableSize());
    mode = &Enter(GetParam().level);
    RunUntilLoaded(*mode);
    auto heldAds = std::make_unique<run_mode_test::HeldAds>();
    ads = heldAds.get();
    ads->available = false;  // no interstitial over the screens
    Main::Instance()->pelkoAds = std::move(heldAds);
  }

  void TearDown() override {
    if (render) render->AttachWindow(nullptr);
  }

  PelkoBase::UiManager& Ui() { return *PelkoBase::UiManager::Instance(); }

  /// The screen once its pop-in has played.
  PelkoBase::BasePanel* Settled(PelkoBase::BasePanel* screen) {
    RunSeconds(0.4f);
    return screen;
  }

  /// An overlay over the run.
  template <class T>
  PelkoBase::BasePanel* Overlay() {
    Ui().ShowPanel<IngamePanel>();
    return Settled(Ui().ShowOverlay<T>());
  }

  /// An outfit title over the run, as the runner shows it when its tier changes.
  template <class T>
  PelkoBase::BasePanel* Title() {
    Ui().ShowPanel<IngamePanel>();
    T* overlay = Ui().ShowOverlay<T>();
    if (overlay) overlay->SetTitle("INVESTOR", &mode->Player()->GetTransform());
    return Settled(overlay);
  }

  /// The chest room with three keys: mid-reveal, with two chests opened, or with an item won
  /// (its full-screen panel answered, so the room's own texts are measured).
  enum class ChestStage { Reveal, Opened, ItemWon };
  PelkoBase::BasePanel* Chests(ChestStage stage) {
    SaveGameManager* save = SaveGameManager::Instance();
    ChestRoom* room = nullptr;
    if (!save || !Ui().TryGetOverlay(room)) return nullptr;
    room->SetRandom(chestDraws);
    room->playerKeys->SetAndInvoke(ChestRoom::KEYS_TO_OPEN);
    auto item = save->metaData->GetCheapestLockedNotBuyableItem(*save);
    if (!item) item = save->metaData->GetCheapestLockedBuyableItem(*save);
    if (stage == ChestStage::ItemWon && item) room->SetBestReward(item->ChestReward());
    room->Show();
    if (stage == ChestStage::Reveal) {
      RunSeconds(0.45f);
      return room;
    }
    RunSeconds(1.3f);
    const std::vector<int> clicked = stage == ChestStage::Opened ? std::vector<int>{1, 4} : std::vector<int>{0};
    chestDraws.values = {stage == ChestStage::ItemWon ? 0.0f : 1.0f};
    for (int index : clicked) {
      room->Chests()[static_cast<std::size_t>(index)]->button->Click();
      RunSeconds(0.2f);
    }
    if (stage == ChestStage::ItemWon) {
      std::vector<engine::Button*> buttons;
      room->bestPrizeFullScreenPanel->GetComponentsInChildren(buttons);
      if (buttons.empty() || !room->bestPrizeFullScreenPanel->ActiveSelf()) return nullptr;
      buttons.front()->Click();
    }
    return Settled(room);
  }

  template <class T>
  PelkoBase::BasePanel* Panel() {
    return Settled(Ui().ShowPanel<T>());
  }

  /// The tutorial over the home panel: with the highlight on the runner and the message above it,
  /// or the message alone at the top, over the bare run.
  PelkoBase::BasePanel* Tutorial(bool highlighted) {
    Game::UI::UITutorial* tutorial = Game::UI::UITutorial::Instance();
    if (!tutorial) return nullptr;
    if (highlighted) {
      tutorial->Highlight(mode->Player()->GetTransform(), {0.0f, 1.0f, 0.0f});
      tutorial->ShowMessage("Tap to start your run");
      tutorial->SetMessageAboveHighlight();
    } else {
      tutorial->ShowMessage("Buy your first building");
      tutorial->SetMessageOnTop();
    }
    return Settled(tutorial);
  }

  /// The city tutorial as the game runs it at level 6: its ring on the home panel's city button, or, once the
  /// city is open, on the card of the building to buy.
  PelkoBase::BasePanel* CityTutorial(bool cardStep) {
    engine::RemoteConfigClient::Of(runtime).SetSourceValues({{"B_USE_CITY_BUILDER", true}});
    SaveGameManager* save = SaveGameManager::Instance();
    save->SetLevel(6);
    save->SetCash(100000);
    mode->RestartLevel();
    RunUntilLoaded(*mode);
    RunSeconds(0.2f);
    MainPanel* home = nullptr;
    if (cardStep && Ui().TryGetCurrentPanel(home) && home->cityBuilderButton) {
      home->cityBuilderButton->GetComponentInChildren<engine::Button>()->Click();
      RunSeconds(0.2f);
    }
    Game::UI::UITutorial* tutorial = Game::UI::UITutorial::Instance();
    if (cardStep && tutorial) {
      // Drawn for the window, the card settles under its building after the view opens: the ring is on it.
      for (const auto& card : PelkoBase::Meta::ShownCity::Of(runtime).View()->Cards()) {
        if (!card->Owner().ActiveInHierarchy()) continue;
        const engine::Vec3 ring = tutorial->highlightCircle->GetTransform().Position();
        const engine::Vec3 pivot = card->GetTransform().Position();
        EXPECT_NEAR(ring.x, pivot.x, 1.0f);
        EXPECT_NEAR(ring.y, pivot.y, 1.0f);
      }
    }
    return Settled(tutorial);
  }

  /// The daily gift opened: its reward (an item, or the gift money when every item is owned) on show.
  PelkoBase::BasePanel* DailyReward(bool money) {
    DailyPanel* daily = Ui().ShowPanel<DailyPanel>();
    if (!daily || !daily->gift) return nullptr;
    SaveGameManager* save = SaveGameManager::Instance();
    if (money) {
      for (const auto& item : save->metaData->buyableItems) save->Inventory().AddItem(item, 1);
    }
    daily->gift->OnFreeOpenClicked();  // the open buttons and "no thanks" go
    daily->gift->OnGiftOpened();
    return Settled(daily);
  }

  /// The gift box offered in the end-of-level panel.
  PelkoBase::BasePanel* EndOfLevelGift() {
    GameDonePanel* panel = mode->ShowGameDonePanel();
    if (!panel || !panel->getGiftScreen) return nullptr;
    panel->income->Owner().SetActive(false);
    panel->multiplier->SetActive(false);
    panel->getGiftScreen->Owner().SetActive(true);
    return Settled(panel);
  }

  PelkoBase::BasePanel* GameOver(bool videoReady) {
    ads->rewardedReady = videoReady;
    mode->gameState->SetAndInvoke(GameState::Dead);
    RunSeconds(1.7f);
    return Current<GameOverPanel>();
  }

  /// The bonus level loaded in place of the level entered, its runner at the goal, the pile counted
  /// down and the bonus goal's overview over: the tap-timing dial swings.
  PelkoBase::BasePanel* BonusTapTiming() {
    mode->goToBonusLevel->SetAndInvoke(true);
    RunSeconds(0.1f);
    RunUntilLoaded(*mode);
    EXPECT_EQ(mode->currentLevelType->Value(), LevelType::Bonus);
    GameDonePanel* panel = mode->ShowGameDonePanel();
    panel->StartEndFlow(true);
    RunSeconds(1.3f);
    panel->bonusMultiplier->bonusGoalProgress->SetAndInvoke(BonusGoalProgress::TapTime);
    RunSeconds(0.3f);
    return panel;
  }

  /// The runner reached the goal `seconds` ago; pastCollectibles: the collectible step was answered as
  /// soon as it asked ("CONTINUE" or "NO THANKS").
  PelkoBase::BasePanel* EndFlow(bool videoReady, float seconds, bool pastCollectibles = false) {
    ads->rewardedReady = videoReady;
    mode->GoalEntered();
    if (seconds > 0.0f) mode->Player()->OnGameDone();
    for (float t = 0.0f; t < std::max(seconds, 0.4f); t += DT) {
      runtime.Frame(DT);
      GameDonePanel* panel = Current<GameDonePanel>();
      if (!pastCollectibles || !panel) continue;
      for (const engine::Ref<engine::Button>& answer :
           {panel->collectibles->continueBtn, panel->collectibles->nothanksBtn}) {
        if (answer->Owner().ActiveInHierarchy()) answer->Click();
      }
    }
    return Current<GameDonePanel>();
  }

  /// The item offer with cash for its cheaper card, shown long enough for "NO THANKS"; bought: its
  /// cheaper card bought and "CONTINUE" shown.
  PelkoBase::BasePanel* ItemOffer(bool bought) {
    SaveGameManager::Instance()->SetCash(400);
    PelkoBase::BasePanel* panel = EndFlow(false, 2.0f);  // past the multiplier step, which a video would hold
    ads->rewardedReady = true;
    GameDonePanel* done = Current<GameDonePanel>();
    if (!done || !done->buyItemScreen) return nullptr;
    BuyItemScreen& offer = *done->buyItemScreen;
    for (int frame = 0; frame < 600 && !offer.noThanks->Owner().ActiveInHierarchy(); ++frame) RunSeconds(1.0f / 60.0f);
    if (bought) {
      offer.firstCard->buyButton->Click();
      RunSeconds(BuyItemScreen::CONTINUE_DELAY);
    }
    return Settled(panel);
  }

  /// The collectible shop over the home panel, with pair 1 won and pair 2 offered and declined;
  /// videoBadges: with the remote switch that unlocks offered looks behind a video.
  PelkoBase::BasePanel* Shop(bool videoBadges) {
    engine::RemoteConfigClient::Of(runtime).SetSourceValues({{"B_SKIN_SHOP_RV", videoBadges}});
    SaveGameManager& save = *SaveGameManager::Instance();
    save.UnlockCollectibles();
    save.FindNextCollectibleToUnlock();
    return Settled(Ui().ShowOverlay<CollectibleOverlay>());
  }

  /// The island overlay opened from the home panel, with the cheaper half of the catalogue owned;
  /// the camera has settled on the island.
  PelkoBase::BasePanel* IslandOverlay() {
    RunSeconds(0.3f);  // the finish places the island on the level's first frames
    MetaData& catalogue = *Main::Instance()->MetaData();
    for (std::size_t i = 0; i < catalogue.buyableItems.size(); i += 2) {
      catalogue.UnlockItem(catalogue.buyableItems[i], *SaveGameManager::Instance());
    }
    MainPanel* home = Current<MainPanel>();
    if (!home) return nullptr;
    home->OnShowMetaClicked();
    RunSeconds(2.5f);
    UI::Meta::MetaOverlay* overlay = nullptr;
    return Ui().TryGetOverlay(overlay) ? overlay : nullptr;
  }

  engine::Window* window = nullptr;
  engine::RenderSystem* render = nullptr;
  LevelMode* mode = nullptr;
  run_mode_test::HeldAds* ads = nullptr;
  chest_room_test::ScriptedChestRandom chestDraws;  // shuffles nothing: chest 0 holds the prize
};

const ScreenCase SCREENS[] = {
    {"MainPanel", "MainPanel", [](ScreenContrast& f) { return f.Ui().GetCurrentPanel(); }},
    {"RateOverlay", "RateOverlay", [](ScreenContrast& f) { return f.Settled(f.Ui().ShowOverlay<RateOverlay>()); }},
    {"OptionsOverlay", "OptionsOverlay",
     [](ScreenContrast& f) { return f.Settled(f.Ui().ShowOverlay<OptionsOverlay>()); }},
    {"WorldOverlay", "WorldOverlay", [](ScreenContrast& f) { return f.Settled(f.Ui().ShowOverlay<WorldOverlay>()); }},
    {"MetaOverlay", "UI::Meta::MetaOverlay", [](ScreenContrast& f) { return f.IslandOverlay(); }},
    {"IngamePanel", "IngamePanel", [](ScreenContrast& f) { return f.Panel<IngamePanel>(); }},
    {"CrashOverlay", "CrashOverlay", [](ScreenContrast& f) { return f.Overlay<CrashOverlay>(); }},
    {"ExecutiveOverlay", "ExecutiveOverlay", [](ScreenContrast& f) { return f.Overlay<ExecutiveOverlay>(); }},
    {"UpgradeOverlay", "UpgradeOverlay", [](ScreenContrast& f) { return f.Title<UpgradeOverlay>(); }},
    {"DowngradeOverlay", "DowngradeOverlay", [](ScreenContrast& f) { return f.Title<DowngradeOverlay>(); }},
    {"InvestOverlay", "InvestOverlay", [](ScreenContrast& f) { return f.Overlay<InvestOverlay>(); }},
    {"ChestRoomReveal", "ChestRoom", [](ScreenContrast& f) { return f.Chests(ScreenContrast::ChestStage::Reveal); }},
    {"ChestRoomOpened", "ChestRoom", [](ScreenContrast& f) { return f.Chests(ScreenContrast::ChestStage::Opened); }},
    {"ChestRoomItemWon", "ChestRoom", [](ScreenContrast& f) { return f.Chests(ScreenContrast::ChestStage::ItemWon); }},
    {"TutorialOverlay", "TutorialOverlay", [](ScreenContrast& f) { return f.Overlay<TutorialOverlay>(); }},
    {"AirplaneOverlay", "AirplaneOverlay", [](ScreenContrast& f) { return f.Overlay<AirplaneOverlay>(); }},
    {"CoinCounterPanel", "CoinCounterPanel", [](ScreenContrast& f) { return f.Overlay<CoinCounterPanel>(); }},
    {"GameOverPanelRevive", "GameOverPanel", [](ScreenContrast& f) { return f.GameOver(true); }},
    {"GameOverPanelGameOver", "GameOverPanel", [](ScreenContrast& f) { return f.GameOver(false); }},
    {"GameDonePanelAtTheGoal", "GameDonePanel", [](ScreenContrast& f) { return f.EndFlow(false, 0.0f); }},
    {"GameDonePanelIncome", "GameDonePanel", [](ScreenContrast& f) { return f.EndFlow(false, 1.2f); }},
    {"GameDonePanelMultiplier", "GameDonePanel", [](ScreenContrast& f) { return f.EndFlow(true, 2.6f); }},
    {"GameDonePanelBanking", "GameDonePanel", [](ScreenContrast& f) { return f.EndFlow(false, 4.2f); }},
    // Level 7 has no item offer before its leaderboard.
    {"GameDonePanelLeaderboard", "GameDonePanel", [](ScreenContrast& f) { return f.EndFlow(false, 6.4f); }, 7},
    // Level 2 offers items after banking (no gift box before level 3): one affordable, one behind a
    // video, "NO THANKS" shown.
    {"GameDonePanelItemOffer", "GameDonePanel", [](ScreenContrast& f) { return f.ItemOffer(false); }, 2},
    {"GameDonePanelItemBought", "GameDonePanel", [](ScreenContrast& f) { return f.ItemOffer(true); }, 2},
    {"GameDonePanelBonusTapTiming", "GameDonePanel", [](ScreenContrast& f) { return f.BonusTapTiming(); }},
    // Level 15 ends with the bonus-level offer, after the leaderboard and the collectible step (no item offer).
    {"GameDonePanelBonusLevelOffer", "GameDonePanel", [](ScreenContrast& f) { return f.EndFlow(false, 10.1f, true); },
     15},
    // The collectible step after the leaderboard: level 13 fills the bar, level 7 does not (neither offers items).
    {"GameDonePanelCollectiblesFull", "GameDonePanel", [](ScreenContrast& f) { return f.EndFlow(false, 9.5f); }, 13},
    {"GameDonePanelCollectiblesPartial", "GameDonePanel", [](ScreenContrast& f) { return f.EndFlow(false, 9.5f); }, 7},
    {"CollectibleOverlay", "CollectibleOverlay", [](ScreenContrast& f) { return f.Shop(false); }},
    {"CollectibleOverlayVideoBadges", "CollectibleOverlay", [](ScreenContrast& f) { return f.Shop(true); }},
    {"IdleEarningsPanel", "IdleEarningsPanel", [](ScreenContrast& f) { return f.Panel<IdleEarningsPanel>(); }},
    {"DailyPanel", "DailyPanel", [](ScreenContrast& f) { return f.Panel<DailyPanel>(); }},
    {"DailyPanelItem", "DailyPanel", [](ScreenContrast& f) { return f.DailyReward(false); }},
    {"DailyPanelMoney", "DailyPanel", [](ScreenContrast& f) { return f.DailyReward(true); }},
    {"GameDonePanelGift", "GameDonePanel", [](ScreenContrast& f) { return f.EndOfLevelGift(); }},
    {"CityBuilderRewardPanel", "PelkoBase::Meta::CityBuilderRewardPanel",
     [](ScreenContrast& f) { return f.Panel<PelkoBase::Meta::CityBuilderRewardPanel>(); }},
    {"UITutorialHighlight", "Game::UI::UITutorial", [](ScreenContrast& f) { return f.Tutorial(true); }},
    {"UITutorialMessageOnTop", "Game::UI::UITutorial", [](ScreenContrast& f) { return f.Tutorial(false); }},
    {"CityTutorialOpen", "Game::UI::UITutorial", [](ScreenContrast& f) { return f.CityTutorial(false); }},
    {"CityTutorialCard", "Game::UI::UITutorial", [](ScreenContrast& f) { return f.CityTutorial(true); }},
};

TEST_P(ScreenContrast, EveryTextStandsOutFromWhatIsBehindIt) {
  const ScreenCase& screen = GetParam();
  PelkoBase::BasePanel* shown = screen.show(*this);
  ASSERT_NE(shown, nullptr) << screen.name << " is not shown";
  // MONEYRUN_SCREEN_FRAMES=<folder> keeps each measured frame as <folder>/<case>.png, to look at.
  if (const char* folder = std::getenv("MONEYRUN_SCREEN_FRAMES")) {
    runtime.Frame(0.0);
    engine::Texture frame(0, 0);
    if (render->CaptureFrame(frame)) frame.SavePng(fmt::format("{}/{}.png", folder, screen.name));
  }
  const std::vector<contrast::TextContrast> texts = contrast::MeasureTexts(runtime, *render, shown->Owner());
  EXPECT_FALSE(texts.empty()) << screen.name << " shows no text";
  std::string faint;
  for (const contrast::TextContrast& text : texts) {
    if (text.ratio < MINIMUM_RATIO)
      faint +=
          fmt::format("\n  {} \"{}\": {:.2f}:1 over {} pixels", text.object, text.text, text.ratio, text.glyphPixels);
  }
  EXPECT_TRUE(faint.empty()) << screen.name << ": texts below " << MINIMUM_RATIO << ":1" << faint;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenContrast, testing::ValuesIn(SCREENS),
                         [](const testing::TestParamInfo<ScreenCase>& screen) {
                           return std::string(screen.param.name);
                         });

class ContrastCases : public run_mode_test::MainSceneTest {};

TEST_F(ContrastCases, EveryScreenOfTheUiCollectionHasOne) {
  Enter(3);
  const PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance();
  ASSERT_TRUE(ui && ui->uiElements);
  std::set<std::string> measured;
  for (const ScreenCase& screen : SCREENS) measured.insert(screen.type);
  for (const engine::Ref<PelkoBase::BasePanel>& panel : ui->uiElements->panels) {
    ASSERT_TRUE(panel);
    const std::string type = engine::DemangledName(typeid(*panel));
    EXPECT_TRUE(measured.contains(type)) << type << " has no case in SCREENS";
  }
}

}  // namespace
