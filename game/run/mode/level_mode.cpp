#include "game/run/mode/level_mode.h"

#include <fmt/format.h>

#include <chrono>
#include <string>

#include "engine/app/startup.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/sdk/publisher_sdk.h"
#include "game/ads/interstitial_player.h"
#include "game/app/config/remote_config.h"
#include "game/app/loading/level_transition.h"
#include "game/app/loading/loading_times.h"
#include "game/app/main/main.h"
#include "game/app/save/save_game_manager.h"
#include "game/app/tuning/variables.h"
#include "game/framework/run_events/run_events.h"
#include "game/framework/ui/ui_manager.h"
#include "game/meta/city/city_map.h"
#include "game/meta/city/city_map_gain.h"
#include "game/meta/city/ui_city_map.h"
#include "game/meta/items/shown_island.h"
#include "game/player/player.h"
#include "game/presentation/audio_sfx.h"
#include "game/presentation/music/music_manager.h"
#include "game/presentation/rendering/adaptive_render_scale.h"
#include "game/run/cameras/camera_system.h"
#include "game/run/cameras/camera_system_collection.h"
#include "game/run/levels/level_base.h"
#include "game/run/levels/level_bonus.h"
#include "game/run/levels/level_build.h"
#include "game/run/levels/level_generator.h"
#include "game/run/segments/segment_goal.h"
#include "game/run/worlds/world_collection.h"
#include "game/run/worlds/world_data.h"
#include "game/screens/chest_room/chest_room.h"
#include "game/screens/city/city_builder_reward_panel.h"
#include "game/screens/city/city_builder_tutorial.h"
#include "game/screens/city/shown_city.h"
#include "game/screens/end_flow/game_done_panel.h"
#include "game/screens/game_over/game_over_panel.h"
#include "game/screens/gifts/daily_panel.h"
#include "game/screens/home/main_panel.h"
#include "game/screens/home/rate_overlay.h"
#include "game/screens/hud/crash_overlay.h"
#include "game/screens/hud/ingame_panel.h"
#include "game/screens/hud/title_overlay.h"
#include "game/screens/rewards/idle_earnings_panel.h"
#include "game/track/goal/player_level_win.h"
#include "game/track/island/island.h"

using PelkoBase::UiManager;

namespace {

constexpr int ADAPTIVE_START_FRAMES = 3;

engine::InstantiateParams AtOriginUnder(engine::SceneObject& parent) {
  engine::InstantiateParams params;
  params.parent = &parent;
  params.worldPose = true;
  return params;
}

SaveGameManager* Save() { return SaveGameManager::Instance(); }

// The level music plays through the audio kit's music (here and from the
// options overlay), so its item joins the kit; with the remote switch on it
// plays over the music manager's tracks.
void AddLevelMusic(engine::Runtime& runtime, const AudioSfx& music, bool switchedOn) {
  engine::Audio& audio = engine::Audio::Of(runtime);
  if (!audio.FindItem(music.Name())) audio.NewCategory("music").AddItem(music.ToAudioItem());
  const Vesk::BackgroundMusicGenerator::MusicManager* manager =
      Vesk::BackgroundMusicGenerator::MusicManager::Instance();
  if (switchedOn && manager && manager->IsReady()) {
    engine::Log::Warning(
        "LevelMode: the level music (B_MUSIC) and the background music manager are both on and play together");
  }
}

// The world a level is built in: the bonus world for a bonus level; none
// (logged) without Main's world collection.
std::shared_ptr<WorldData> WorldFor(bool bonusLevel, int levelNr) {
  const Main* main = Main::Instance();
  const WorldCollection* worlds = main ? main->Worlds() : nullptr;
  if (!worlds) {
    engine::Log::Error("LevelMode: no world collection on Main; the level is built without a world");
    return nullptr;
  }
  return bonusLevel ? worlds->GetBonusWorld() : worlds->GetWorld(levelNr);
}

// Main's level tuning; none (logged) without Main or its tuning.
const LevelVars* LevelTuning() {
  const Main* main = Main::Instance();
  const Variables* variables = main ? main->GetVariables() : nullptr;
  if (!variables) engine::Log::Error("LevelMode: no tuning variables on Main");
  return variables ? &variables->level : nullptr;
}

}  // namespace

void LevelMode::Describe(engine::TypeBuilder<LevelMode>& t) {
  t.Field<&LevelMode::uiCityMap>("uiCityMap");
  t.Field<&LevelMode::cityMap>("cityMap");
  t.Field<&LevelMode::cityMapGain>("cityMapGain");
  t.Field<&LevelMode::touchInput>("touchInput");
  t.Field<&LevelMode::gameState>("gameState");
  t.Field<&LevelMode::levelGenerator>("levelGenerator");
  t.Field<&LevelMode::cameraSystemCollection>("cameraSystemCollection");
  t.Field<&LevelMode::variables>("variables");
  t.Field<&LevelMode::stockPicked>("stockPicked");
  t.Field<&LevelMode::stockCompleted>("stockCompleted");
  t.Field<&LevelMode::currentLevelType>("currentLevelType");
  t.Field<&LevelMode::goToBonusLevel>("goToBonusLevel");
  t.Field<&LevelMode::music>("music");
  t.Field<&LevelMode::cityBuilderTutorial>("cityBuilderTutorial");
}

// Null when there is no Main, no controller, or the controller yields no current LevelMode, so
// callers must check.
LevelMode* LevelMode::Current() {
  const Main* main = Main::Instance();
  PelkoBase::GameModeController* controller = main ? main->GameController() : nullptr;
  LevelMode* mode = nullptr;
  return controller && controller->TryGetCurrentGameMode(mode) ? mode : nullptr;
}

PelkoBase::PelkoAnalytics* LevelMode::Analytics() {
  const Main* main = Main::Instance();
  return main ? main->PelkoAnalytics() : nullptr;
}

LevelBase* LevelMode::Level() const { return level.Get(); }
::Player* LevelMode::Player() const { return player.Get(); }
::CameraSystem* LevelMode::CameraSystem() const { return cameraSystem.Get(); }

LevelType LevelMode::CurrentLevelType() const {
  return currentLevelType ? currentLevelType->Value() : LevelType::Normal;
}

// ---- Entry and exit ---------------------------------------------------------------

void LevelMode::OnEnter() {
  GameMode::OnEnter();
  isReady = false;
  isLoading = false;
  const Main* main = Main::Instance();
  _cam =
      main && main->mainCamera ? main->mainCamera : engine::Ref<engine::Camera>(engine::Camera::Active(GetRuntime()));

  if (!cameraSystem) {
    const engine::Ref<engine::SceneObject> rig = !cameraSystemCollection ? engine::Ref<engine::SceneObject>()
                                                 : RemoteConfig::Of(GetRuntime()).UseCloserCamera()
                                                     ? cameraSystemCollection->Closer()
                                                     : cameraSystemCollection->Standard();
    if (rig) {
      engine::SceneObject& instance = GetRuntime().Instantiate(*rig, AtOriginUnder(Owner()));
      cameraSystem = engine::Ref<::CameraSystem>(instance.GetComponent<::CameraSystem>());
    }
    if (!cameraSystem)
      engine::Log::Warning("LevelMode on \"{}\" has no camera rig; the run is not filmed", Owner().Name());
  }

  ListenToRun();
  valueConnections.clear();
  ListenToCity();
  if (gameState) {
    valueConnections.push_back(
        gameState->Connect(GameStateValue::ValueListener::Bind(this, &LevelMode::OnGameStateUpdated)));
  }
  if (stockPicked) {
    valueConnections.push_back(
        stockPicked->Connect(StockPickedValue::ValueListener::Bind(this, &LevelMode::OnStockPicked)));
  }
  if (stockCompleted) {
    valueConnections.push_back(
        stockCompleted->Connect(StockResultValue::ValueListener::Bind(this, &LevelMode::OnStockCompleted)));
  }
  if (goToBonusLevel) {
    valueConnections.push_back(
        goToBonusLevel->Connect(PelkoBase::BoolValue::ValueListener::Bind(this, &LevelMode::OnGoToBonusLevel)));
  }

  if (UiManager* ui = UiManager::Instance()) {
    ui->CacheOverlay<DowngradeOverlay>();
    ui->CacheOverlay<UpgradeOverlay>();
    ui->CacheOverlay<CrashOverlay>();
    ui->CacheOverlay<ChestRoom>();
  }

  // Before the first level: its home panel takes the city at its creation.
  ShowCityToScreens();
  StartLevel(LevelType::Normal, false);

  const SaveGameManager* save = Save();
  const bool useMusic = RemoteConfig::Of(GetRuntime()).UseMusic();
  if (music) AddLevelMusic(GetRuntime(), *music, useMusic);
  if (useMusic && save && save->SoundOn() && music) musicInstance = music->PlayMusic();

  engine::StartRoutine(*this, OnEnterRoutine());
}

void LevelMode::OnExit() {
  GameMode::OnExit();
  ShownIsland::Of(GetRuntime()).Clear();
  PelkoBase::Meta::ShownCity::Of(GetRuntime()).Clear();
  isLoading = false;
  valueConnections.clear();
  if (cityMap) cityMap->Unbind();
  runConnections.clear();
  runAds.reset();
}

void LevelMode::ListenToCity() {
  if (SaveGameManager* save = Save(); save && cityMap) cityMap->Bind(*save);
  if (!uiCityMap) return;
  valueConnections.push_back(
      uiCityMap->Opened().Connect(engine::Listener<>::Bind(this, &LevelMode::OnCityBuilderShow)));
  valueConnections.push_back(
      uiCityMap->Closed().Connect(engine::Listener<>::Bind(this, &LevelMode::OnCityBuilderHide)));
}

void LevelMode::ListenToRun() {
  RunEvents& events = RunEvents::Of(GetRuntime());
  runConnections.clear();
  runConnections.push_back(events.goalEntered.Connect(engine::Listener<>::Bind(this, &LevelMode::GoalEntered)));
  runConnections.push_back(events.crashStarted.Connect(engine::Listener<>::Bind(this, &LevelMode::CrashStarted)));
  runConnections.push_back(
      events.vehicleReached.Connect(engine::Listener<int>::Bind(this, &LevelMode::LevelVehicleReached)));
  runConnections.push_back(
      events.vehicleStarted.Connect(engine::Listener<>::Bind(this, &LevelMode::LevelVehicleStarted)));
  runConnections.push_back(events.rideHintShown.Connect(engine::Listener<>::Bind(this, &LevelMode::ShowRideHint)));
  runConnections.push_back(events.rideHintHidden.Connect(engine::Listener<>::Bind(this, &LevelMode::HideRideHint)));
  runConnections.push_back(events.gameOverShown.Connect(engine::Listener<>::Bind(this, &LevelMode::OnGameOver)));
  runConnections.push_back(events.reviveChosen.Connect(engine::Listener<>::Bind(this, &LevelMode::Revive)));
  runConnections.push_back(events.reviveDeclined.Connect(engine::Listener<>::Bind(this, &LevelMode::DontRevive)));
  runConnections.push_back(events.islandSpawned.Connect(engine::Listener<>::Bind(this, &LevelMode::ShowLevelIsland)));
  runAds.emplace(GetRuntime());
}

// The wait conditions below refer to the routine's own locals: the compiler
// destroys a capturing temporary in a co_await expression twice, which a
// by-value Ref cannot survive, and the locals outlive every check of the wait.
engine::Routine LevelMode::OnEnterRoutine() {
  const RemoteConfig& remote = RemoteConfig::Of(GetRuntime());
  UiManager* ui = UiManager::Instance();
  SaveGameManager* save = Save();
  if (ui && save) {
    if (remote.UseCityBuilder() || !remote.UseDailyBonus()) {
      if (save->HasIdleEarningsToClaim()) {
        const engine::Ref<PelkoBase::BasePanel> shown(ui->ShowPanel<IdleEarningsPanel>());
        co_await engine::WaitWhile([ui, &shown] { return shown && ui->GetCurrentPanel() == shown.Get(); });
      }
    } else if (save->CanShowDailyGift()) {
      const engine::Ref<PelkoBase::BasePanel> shown(ui->ShowPanel<DailyPanel>());
      save->DailyGiftSuggested();
      co_await engine::WaitWhile([ui, &shown] { return shown && ui->GetCurrentPanel() == shown.Get(); });
    }
  }
  if (ui && cityMapGain && cityMapGain->CanClaim()) {
    PelkoBase::Meta::CityBuilderRewardPanel* reward = ui->ShowPanel<PelkoBase::Meta::CityBuilderRewardPanel>();
    const engine::Ref<PelkoBase::BasePanel> shown(reward);
    // The claim starts the timer's next period.
    const engine::ScopedConnection claimed = reward ? reward->onRewardClaimed.Connect(engine::Listener<>::Bind(
                                                          cityMapGain.Get(), &PelkoBase::Meta::CityMapGain::OnClaimed))
                                                    : engine::ScopedConnection();
    co_await engine::WaitWhile([ui, &shown] { return shown && ui->GetCurrentPanel() == shown.Get(); });
  }
  isReady = true;
}

// ---- Level loads ------------------------------------------------------------------

void LevelMode::StartLevel(LevelType levelType, bool tryShowRate) {
  if (isLoading) {
    engine::Log::Info("LevelMode: a level is still loading; the request for another is ignored");
    return;
  }
  if (!Owner().ActiveInHierarchy()) {
    engine::Log::Warning("LevelMode: a level was asked for while the run mode is not entered; ignored");
    return;
  }
  // Scaling pauses for the load; StartAdaptiveCo starts it again after the new level has faded in.
  if (AdaptiveRenderScale* scale = AdaptiveRenderScale::Instance()) scale->PauseAdaptive();
  // Set before the routine starts, so a second request in the same frame is already refused.
  isLoading = true;
  engine::StartRoutine(*this, LoadLevelRoutine(levelType, tryShowRate));
}

// No level number is passed: BuildLevel reads it from the save, so Next and retry ask for
// different numbers only if the save has moved on. Of the requests here, only this one may bring
// up the rating overlay.
void LevelMode::OnNextClicked() { StartLevel(LevelType::Normal, true); }

void LevelMode::OnRetryClicked() {
  AfterInterstitial(RemoteConfig::Of(GetRuntime()).InterstitialGameOver(), "LevelFail", &LevelMode::RestartLevel);
}

void LevelMode::RestartLevel() { StartLevel(LevelType::Normal, false); }

// The notification itself is the request; its value, true or false, makes no difference.
void LevelMode::OnGoToBonusLevel(bool /*value*/) { StartLevel(LevelType::Bonus, false); }

engine::Routine LevelMode::LoadLevelRoutine(LevelType levelType, bool tryShowRate) {
  if (level) {
    if (LevelTransition* transition = LevelTransition::Instance()) {
      co_await engine::WaitFor(engine::StartRoutine(*transition, transition->FadeOut(0.0f)));
    }
    GetRuntime().Destroy(level->Owner());
    level = {};
    player = {};
    // The old level is freed at the end of this frame, before the new one is built.
    co_await engine::NextFrame();
    if (RemoteConfig::Of(GetRuntime()).InterstitialBeforeMainMenu())
      Ads::InterstitialPlayer::ShowInterstitial(GetRuntime(), "BeforeMainMenu");
  }
  co_await SetupLevel(levelType);

  const SaveGameManager* save = Save();
  UiManager* ui = UiManager::Instance();
  if (tryShowRate && save && ui && save->WantsToShowRateOverlay()) {
    const engine::Ref<RateOverlay> rate(ui->ShowOverlay<RateOverlay>());
    co_await engine::WaitWhile([&rate] { return rate && rate->IsVisible(); });
  }
  isLoading = false;
  onLevelLoaded.Invoke();
}

engine::Routine LevelMode::SetupLevel(LevelType levelType) {
  reviveCount = 0;
  if (gameState) gameState->Set(GameState::Start);
  if (!BuildLevel(levelType)) co_return;

  player->Init(level->GetFirstSpline(), level.Get());
  ShowLevelIsland();
  if (::CameraSystem* cams = cameraSystem.Get()) cams->OnLevelSetUp(level.Get(), player.Get());
  if (SaveGameManager* save = Save()) save->OnLevelCreated(CurrentLevelType());
  ShowPanel<MainPanel>();
  ApplyMusicRule("Idle");
  ReportLoadingDuration();
  engine::app::Startup::Of(GetRuntime()).Finish();  // a level to play is on the screen

  if (LevelTransition* transition = LevelTransition::Instance()) {
    co_await engine::WaitFor(engine::StartRoutine(*transition, transition->FadeIn(0.0f)));
  }
  co_await StartAdaptiveCo();
}

bool LevelMode::BuildLevel(LevelType levelType) {
  const SaveGameManager* save = Save();
  const int levelNr = save ? save->Level() : 1;
  if (!levelGenerator) {
    engine::Log::Error("LevelMode on \"{}\" has no level generator; no level is built", Owner().Name());
    return false;
  }
  const engine::Ref<engine::SceneObject> fab = levelGenerator->GetLevelFab(levelNr, levelType);
  if (!fab) {
    engine::Log::Error("LevelMode: no level template for level {}; no level is built", levelNr);
    return false;
  }
  const std::string path = engine::Resources::Of(GetRuntime()).TemplatePath(*fab);
  if (!fab->GetComponent<LevelBase>()) {
    engine::Log::Error("LevelMode: level template \"{}\" has no LevelBase; no level is built",
                       path.empty() ? fab->Name() : path);
    return false;
  }

  const bool bonus = fab->GetComponent<LevelBonus>() != nullptr;
  const LevelType builtType = bonus ? LevelType::Bonus : LevelType::Normal;
  std::shared_ptr<WorldData> world = WorldFor(bonus, levelNr);
  const std::string worldName = world ? world->Source().ResourcePath() : "none";
  // The type is what CurrentLevelType() reports once the build is done.
  LevelBuild build{.number = levelNr,
                   .type = currentLevelType ? builtType : LevelType::Normal,
                   .world = std::move(world),
                   .tuning = LevelTuning(),
                   .random = levelGenerator->LevelRandom(),
                   .goldDiggerModelIndex = levelGenerator->GoldDiggerModelIndex()};
  level = engine::Ref<LevelBase>(::BuildLevel(GetRuntime(), *fab, &Owner(), std::move(build)));
  engine::SceneObject& instance = level->Owner();
  if (currentLevelType) currentLevelType->Set(builtType);

  const engine::Ref<engine::SceneObject> runnerFab = !variables ? engine::Ref<engine::SceneObject>()
                                                     : bonus    ? variables->bonus.behaviourTemplate
                                                                : variables->player.playerTemplate;
  if (runnerFab) {
    engine::SceneObject& runner = GetRuntime().Instantiate(*runnerFab, AtOriginUnder(instance));
    player = engine::Ref<::Player>(runner.GetComponentInChildren<::Player>());
  }
  if (!player) {
    engine::Log::Error("LevelMode: no {} runner template with a Player; level {} is not built",
                       bonus ? "bonus" : "normal", levelNr);
    GetRuntime().Destroy(instance);
    level = {};
    return false;
  }
  engine::Log::Info("LevelMode: level {} built from \"{}\" in world \"{}\"", levelNr, path.empty() ? fab->Name() : path,
                    worldName);
  return true;
}

// The finish places its island on the level's first frame, after the set-up: the
// island's spawn event brings it here again.
void LevelMode::ShowLevelIsland() {
  ShownIsland& shown = ShownIsland::Of(GetRuntime());
  if (::Island* island = level ? level->GetIsland() : nullptr) {
    shown.Set(island);
  } else {
    shown.Clear();
  }
}

engine::Routine LevelMode::StartAdaptiveCo() {
  // Leaves a few frames after the fade-in before the quality level is updated and scaling resumes.
  co_await engine::WaitFrames(ADAPTIVE_START_FRAMES);
  if (AdaptiveRenderScale* scale = AdaptiveRenderScale::Instance()) {
    scale->UpdateQualityLevel();
    scale->StartAdaptive();
  }
}

// ---- Loading-duration report ------------------------------------------------------

void LevelMode::ReportLoadingDuration() {
  LoadingTimes& times = LoadingTimes::Of(GetRuntime());
  if (!times.fromLoadingScreen) return;
  times.endLoadingTime = GetRuntime().GetDeviceClock().Now();
  engine::PublisherSdk& sdk = engine::PublisherSdk::Of(GetRuntime());
  if (sdk.IsInitialized()) {
    OnVeskHubInitialized();
  } else {
    sdkInitialized = sdk.onInitialized.Connect(engine::Listener<>::Bind(this, &LevelMode::OnVeskHubInitialized));
  }
}

void LevelMode::OnVeskHubInitialized() {
  TrackLoadingDuration();
  sdkInitialized.Reset();
}

void LevelMode::TrackLoadingDuration() {
  LoadingTimes& times = LoadingTimes::Of(GetRuntime());
  if (!times.fromLoadingScreen) return;
  const double seconds = std::chrono::duration<double>(times.endLoadingTime.utc - times.startLoadingTime.utc).count();
  const float rounded = std::stof(fmt::format("{:.2f}", seconds));
  if (PelkoBase::PelkoAnalytics* analytics = Analytics()) analytics->TrackDesignEvent("GameLoadingDuration", rounded);
  times.fromLoadingScreen = false;
}
