#pragma once
// LevelMode: the run mode of the main scene. It owns the camera rig instance,
// the current level and the current runner; it loads a level whenever one is
// asked for, sets it up, reacts to the shared game state and runs the end of
// level, revive and game-over flows.
//
// Ownership: the rig and the level are children of the mode's object; the
// runner is a child of the level, so destroying the level takes the runner,
// its segments and every track object with it. The rig is never destroyed.
//
// Run events: from entry to exit the mode listens to the runtime's RunEvents
// (the goal, the crash overlay, the win vehicle, the game-over answers) and
// keeps the run's ads (Ads::RunAds) listening too.
//
// Loads: one at a time. A load asked for while another runs is ignored (an info
// line). The first load runs its set-up at once inside StartLevel, so the home
// panel is current when StartLevel returns. A generator that yields no
// template, or a template without a LevelBase, logs an error and the set-up
// stops with no level and no runner; the next request tries again.

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_handle.h"
#include "engine/core/ref.h"
#include "engine/input/touch_input.h"
#include "engine/render/camera.h"
#include "engine/routines/routine.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/ads/run_ads.h"
#include "game/app/main/game_values.h"
#include "game/framework/core/value_assets.h"
#include "game/framework/modes/game_mode.h"
#include "game/framework/ui/ui_manager.h"

class AudioSfx;
class CameraSystem;
class CameraSystemCollection;
class GameDonePanel;
class LevelBase;
class LevelGenerator;
class Player;
class Variables;

namespace PelkoBase {
class PelkoAnalytics;
}  // namespace PelkoBase
namespace PelkoBase::Meta {
class CityMap;
class CityMapGain;
class UiCityMap;
}  // namespace PelkoBase::Meta
namespace PelkoBase::Tutorials {
class CityBuilderTutorial;
}  // namespace PelkoBase::Tutorials

class LevelMode final : public PelkoBase::GameMode {
 public:
  static void Describe(engine::TypeBuilder<LevelMode>& t);

  /// The current mode of Main's game-mode controller when it is the run mode; none otherwise.
  static LevelMode* Current();

  /// Entry: rig, listeners, hidden overlays, the first load, the music, the entry routine.
  void OnEnter() override;
  /// The base exit, then the value and run-event listeners added on entry removed.
  void OnExit() override;
  /// Moves the camera targets after the frame's updates, then, while the city is shown, its cards.
  void LateUpdate() override;

  // Level loads.
  /// Pauses the adaptive render scale and starts a load of a level of that type.
  void StartLevel(LevelType levelType, bool tryShowRate);
  /// A normal level without the rate prompt: the retry, and the debug console's reload.
  void RestartLevel();
  void OnNextClicked();
  /// With the remote game-over interstitial on, the new level loads once the "LevelFail" ad is over.
  void OnRetryClicked();
  /// Any raise of goToBonusLevel, whatever the value, loads the bonus level.
  void OnGoToBonusLevel(bool value);

  // Reactions and flows.
  void OnGameStateUpdated(GameState state);
  void Revive();
  void DontRevive();
  /// Reports the level failed.
  void OnGameOver();
  void ActivateTrustFund();
  /// Shows the end-of-level panel as the current panel and hooks its next event once.
  /// None when the panel has no template.
  GameDonePanel* ShowGameDonePanel();

  // Run events (the cameras follow these on their own).
  /// The crash overlay.
  void CrashStarted();
  /// The stack camera on the runner and the end-of-level panel.
  void GoalEntered();
  /// The vehicle sound, the win-vehicle driver activated with the outfit, the
  /// executive overlay; the ride takes over from the runner, whose object goes off.
  void LevelVehicleReached(int outfitIndex);
  void LevelVehicleStarted();
  /// The win ride's steering hint (TutorialOverlay), shown until the player steers or the ride ends.
  void ShowRideHint();
  void HideRideHint();

  // Bound in the scene to the city-builder and item-shop views.
  void OnCityBuilderShow();
  void OnCityBuilderHide();
  void OnShopOpened();
  void OnShopClosed();

  /// The current level; none before the first set-up or after one that failed.
  LevelBase* Level() const;
  /// The current runner; none with no level.
  ::Player* Player() const;
  ::CameraSystem* CameraSystem() const;
  /// The city view, the city and its claim timer; none when the scene has no city.
  PelkoBase::Meta::UiCityMap* UiCityMap() const { return uiCityMap.Get(); }
  PelkoBase::Meta::CityMap* CityMap() const { return cityMap.Get(); }
  PelkoBase::Meta::CityMapGain* CityMapGain() const { return cityMapGain.Get(); }
  bool IsReady() const { return isReady; }
  /// Normal without a level-type asset.
  LevelType CurrentLevelType() const;
  /// True while a level load runs.
  bool IsLoading() const { return isLoading; }
  int ReviveCount() const { return reviveCount; }

  // Authored.
  engine::Ref<PelkoBase::Meta::UiCityMap> uiCityMap;
  engine::Ref<PelkoBase::Meta::CityMap> cityMap;
  engine::Ref<PelkoBase::Meta::CityMapGain> cityMapGain;
  engine::Ref<engine::TouchInput> touchInput;
  std::shared_ptr<GameStateValue> gameState;
  std::shared_ptr<::LevelGenerator> levelGenerator;
  std::shared_ptr<CameraSystemCollection> cameraSystemCollection;
  std::shared_ptr<Variables> variables;
  std::shared_ptr<StockPickedValue> stockPicked;
  std::shared_ptr<StockResultValue> stockCompleted;
  std::shared_ptr<LevelTypeValue> currentLevelType;
  std::shared_ptr<PelkoBase::BoolValue> goToBonusLevel;
  std::shared_ptr<AudioSfx> music;
  /// Started at every level load.
  engine::Ref<PelkoBase::Tutorials::CityBuilderTutorial> cityBuilderTutorial;
  /// Raised at the end of every level load.
  engine::Event<> onLevelLoaded;

 private:
  engine::Routine OnEnterRoutine();
  engine::Routine LoadLevelRoutine(LevelType levelType, bool tryShowRate);
  engine::Routine SetupLevel(LevelType levelType);
  engine::Routine StartAdaptiveCo();
  engine::Routine ShowEndInterstitial();
  engine::Routine GameOverCo();
  /// Instantiates the level and its runner; false (logged) when it cannot.
  bool BuildLevel(LevelType levelType);
  void ResetCameras();
  /// The current level's island, when it has one, is the island the meta screens show.
  void ShowLevelIsland();
  void UpdateFollowTarget(float deltaTime);
  void RunEndFlow();
  /// Runs `then` at once without the ad, else once the interstitial of `placement`
  /// is over, and then only while this mode is alive.
  void AfterInterstitial(bool showAd, const char* placement, void (LevelMode::*then)());
  /// The main camera, the rig and the touch input together.
  void SetRunViewVisible(bool visible);
  void FailLevel();
  void ApplyMusicRule(const char* placement);
  void ReportLoadingDuration();
  void OnVeskHubInitialized();
  void TrackLoadingDuration();
  /// Main's analytics; none without Main.
  static PelkoBase::PelkoAnalytics* Analytics();
  /// Shows the panel as the current one; none without a UI manager or a template.
  template <class T>
  T* ShowPanel();

  void ListenToRun();
  /// The city on the saved game, and the city view's opening and closing on the run view.
  void ListenToCity();
  /// Hands the city to the screens (ShownCity) and starts the city tutorial on every level load.
  void ShowCityToScreens();
  void OnStockPicked(StockPick pick);
  void OnStockCompleted(StockResult result);

  engine::Ref<engine::Camera> _cam;
  engine::Ref<::CameraSystem> cameraSystem;
  engine::Ref<LevelBase> level;
  engine::Ref<::Player> player;
  engine::AudioHandle musicInstance;
  int reviveCount = 0;
  bool isReady = false;
  bool isLoading = false;
  std::vector<engine::ScopedConnection> valueConnections;  // held from entry to exit
  std::vector<engine::ScopedConnection> runConnections;    // held from entry to exit
  std::optional<Ads::RunAds> runAds;                       // from entry to exit
  engine::ScopedConnection sdkInitialized;                 // until the loading duration is reported
};

template <class T>
T* LevelMode::ShowPanel() {
  PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance();
  return ui ? ui->ShowPanel<T>() : nullptr;
}
