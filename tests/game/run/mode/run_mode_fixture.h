/*
 * Builds by hand the objects a run-mode test needs and exposes them as public members. The
 * constructor wires them in order: the save first, then Main with its recording fakes, then the UI
 * and the music, and last the mode, which shares three value assets with the fixture. A test then
 * enters the mode itself, steps the runtime in fixed frames and reads back the current panel, the
 * playing placement or the ads that were shown. Interstitial callbacks are held until the test
 * closes the ad, so the test decides when the flow behind an ad goes on.
 */
#pragma once
// A main scene in code for the run-mode tests: Main (with recording ads and
// analytics, its first frame switched off), the save, the UI manager with
// every run screen, the music manager with the four placements, the game's
// value assets and a LevelMode on its own object that has not been entered.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/sdk/remote_config_client.h"
#include "engine/ui/canvas.h"
#include "game/app/main/main.h"
#include "game/app/save/save_game_manager.h"
#include "game/app/save/save_location.h"
#include "game/framework/modes/game_mode_controller.h"
#include "game/framework/ui/ui_manager.h"
#include "game/presentation/music/music_manager.h"
#include "game/run/mode/level_mode.h"
#include "game/screens/chest_room/chest_room.h"
#include "game/screens/city/city_builder_reward_panel.h"
#include "game/screens/end_flow/game_done_panel.h"
#include "game/screens/game_over/game_over_panel.h"
#include "game/screens/gifts/daily_panel.h"
#include "game/screens/home/main_panel.h"
#include "game/screens/home/options_overlay.h"
#include "game/screens/home/rate_overlay.h"
#include "game/screens/home/world_overlay.h"
#include "game/screens/hud/authored_overlays.h"
#include "game/screens/hud/crash_overlay.h"
#include "game/screens/hud/executive_overlay.h"
#include "game/screens/hud/ingame_panel.h"
#include "game/screens/hud/title_overlay.h"
#include "game/screens/rewards/idle_earnings_panel.h"
#include "tests/game/presentation/music/music_fixture.h"
#include "tests/game/recording_analytics.h"
#include "tests/support/temp_dir.h"

namespace run_mode_test {

/// Ads whose interstitials are always available and stay open until Close().
class HeldAds final : public PelkoBase::PelkoAds {
 public:
  void ShowBanner(const std::string&) override {}
  void HideBanner() override {}
  // Only stores the callback, so whatever waits for the ad stays blocked until Close(). An empty
  // callback is stored too and needs a Close() of its own.
  void ShowInterstitial(const std::string& placement, Callback done) override {
    shown.push_back(placement);
    pending.push_back(std::move(done));
  }
  bool CanShowInterstitial() override { return available; }
  bool IsRewardedVideoReady() override { return rewardedReady; }
  void SuggestRewardedVideo(const std::string&) override {}
  // Unlike an interstitial, a rewarded video ends inside this call: rewardedSucceeds picks the one
  // callback that runs, an empty one is skipped, and nothing goes into pending.
  void ShowRewardVideo(const std::string& placement, Callback success, Callback fail) override {
    shown.push_back(placement);
    if (rewardedSucceeds && success) success();
    if (!rewardedSucceeds && fail) fail();
  }
  /// Closes the oldest open interstitial.
  void Close() {
    // Needs at least one open interstitial, since front() on an empty vector is undefined. The
    // callback is moved out and erased before it runs because it may show another interstitial,
    // which would push into pending during the call.
    Callback done = std::move(pending.front());
    pending.erase(pending.begin());
    if (done) done();
  }

  // Only the answer to CanShowInterstitial(); ShowInterstitial() records and holds an ad whatever
  // this says.
  bool available = true;
  bool rewardedReady = true;
  bool rewardedSucceeds = true;
  // Interstitials and rewarded videos together, in call order. Close() removes nothing here, so
  // this is the whole history, while pending holds just the ads still open.
  std::vector<std::string> shown;
  std::vector<Callback> pending;
};

// The raw pointers are borrowed: the components belong to objects in the runtime, and Main owns
// the ads and the analytics. None of them may be used after its owner is gone.
class RunModeScene {
 public:
  static constexpr float DT = 1.0f / 60.0f;

  RunModeScene() {
    // Set before the save manager is added, so that the manager finds the temporary folder from
    // its first access on.
    SaveLocation::Of(runtime).SetFolder(data.Path());
    save = &runtime.CreateObject("Save").AddComponent<SaveGameManager>();

    engine::SceneObject& mainObject = runtime.CreateObject("Main");
    mainObject.AddComponent<PelkoBase::GameModeController>();
    main = &mainObject.AddComponent<Main>();
    main->SetEnabled(false);  // its first frame would enter the run mode
    auto heldAds = std::make_unique<HeldAds>();
    // Taken before the move below, which leaves heldAds null. The same order is needed for the
    // analytics recorder.
    ads = heldAds.get();
    main->pelkoAds = std::move(heldAds);
    auto recording = std::make_unique<game_test::RecordingAnalytics>();
    analytics = recording.get();
    main->analytics = std::move(recording);
    // The save gets the same recorder as Main, so a test sees the events of both in one place.
    save->SetAnalytics(analytics);

    MakeUi();
    MakeMusic();

    engine::SceneObject& modeObject = runtime.CreateObject("LevelMode");
    mode = &modeObject.AddComponent<LevelMode>();
    // These three are the fixture's own shared objects, so a value set through the fixture is the
    // one the mode reads, and the other way round. The two stock values below are reached through
    // the mode alone.
    mode->gameState = gameState;
    mode->currentLevelType = levelType;
    mode->goToBonusLevel = goToBonus;
    mode->stockPicked = std::make_shared<StockPickedValue>();
    mode->stockCompleted = std::make_shared<StockResultValue>();
  }

  void SetRemote(const nlohmann::json& values) { engine::RemoteConfigClient::Of(runtime).SetSourceValues(values); }

  // Runs whole frames until the summed time reaches the given seconds, so it can overshoot by part
  // of a frame: 0.04 runs three frames, starting at 0, 0.0167 and 0.0333. Zero or less runs none.
  void RunSeconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += DT) runtime.Frame(DT);
  }

  /// The type name of the current panel; "none" without one.
  std::string CurrentPanel() const {
    const PelkoBase::BasePanel* panel = ui->GetCurrentPanel();
    // Dereferencing inside typeid gives the type of the actual screen, such as MainPanel, and not
    // BasePanel.
    return panel ? engine::DemangledName(typeid(*panel)) : "none";
  }

  /// The placement whose track plays now.
  std::string Music() const { return music_test::PlayingPlacement(*music); }

  // Declared before the runtime and so destroyed after it: the folder still exists while the
  // runtime's objects are torn down.
  test_support::TempDir data;
  engine::Runtime runtime;
  std::shared_ptr<GameStateValue> gameState = std::make_shared<GameStateValue>();
  std::shared_ptr<LevelTypeValue> levelType = std::make_shared<LevelTypeValue>();
  std::shared_ptr<PelkoBase::BoolValue> goToBonus = std::make_shared<PelkoBase::BoolValue>();
  SaveGameManager* save = nullptr;
  Main* main = nullptr;
  HeldAds* ads = nullptr;
  game_test::RecordingAnalytics* analytics = nullptr;
  PelkoBase::UiManager* ui = nullptr;
  Vesk::BackgroundMusicGenerator::MusicManager* music = nullptr;
  LevelMode* mode = nullptr;

 private:
  // Puts the screen under the runtime's template root, so it serves as a source for the UI manager
  // and not as a panel already on show. The collection keeps the screens in call order.
  template <class T>
  void AddScreen(PelkoBase::UiElementsCollection& elements, const char* name) {
    engine::SceneObject& object = runtime.CreateObject(name, &runtime.Templates());
    elements.panels.emplace_back(&object.AddComponent<T>());
  }

  void MakeUi() {
    auto elements = std::make_shared<PelkoBase::UiElementsCollection>();
    AddScreen<MainPanel>(*elements, "MainPanel");
    AddScreen<IngamePanel>(*elements, "IngamePanel");
    AddScreen<GameDonePanel>(*elements, "GameDonePanel");
    AddScreen<GameOverPanel>(*elements, "GameOverPanel");
    AddScreen<IdleEarningsPanel>(*elements, "IdleEarningsPanel");
    AddScreen<DailyPanel>(*elements, "DailyPanel");
    AddScreen<PelkoBase::Meta::CityBuilderRewardPanel>(*elements, "CityBuilderRewardPanel");
    AddScreen<RateOverlay>(*elements, "RateOverlay");
    AddScreen<OptionsOverlay>(*elements, "OptionsOverlay");
    AddScreen<WorldOverlay>(*elements, "WorldOverlay");
    AddScreen<CrashOverlay>(*elements, "CrashOverlay");
    AddScreen<ExecutiveOverlay>(*elements, "ExecutiveOverlay");
    AddScreen<UpgradeOverlay>(*elements, "UpgradeOverlay");
    AddScreen<DowngradeOverlay>(*elements, "DowngradeOverlay");
    AddScreen<TutorialOverlay>(*elements, "TutorialOverlay");
    // Must stay the last screen added, because the chest below is attached to whatever
    // panels.back() is.
    AddScreen<ChestRoom>(*elements, "ChestRoom");
    // One chest, for the best prize alone: the least a room's content may hold.
    runtime.CreateChild(elements->panels.back()->Owner(), "Chest").AddComponent<RoomChest>();

    engine::SceneObject& root = runtime.CreateObject("UI");
    // The root stays inactive while the manager is added and its fields are filled in; it is
    // switched on at the end, when the elements, the content and the offset are all in place.
    root.SetActive(false);
    root.AddComponent<engine::Canvas>();
    engine::RectTransform& content = runtime.CreateChild(root, "Content").AddComponent<engine::RectTransform>();
    ui = &root.AddComponent<PelkoBase::UiManager>();
    ui->uiElements = elements;
    ui->content = engine::Ref<engine::RectTransform>(&content);
    ui->contentOffset = std::make_shared<PelkoBase::FloatValue>();
    root.SetActive(true);
  }

  void MakeMusic() { music = &music_test::StartManager(runtime, music_test::MakeDatabase(data.Path())); }
};

}  // namespace run_mode_test
