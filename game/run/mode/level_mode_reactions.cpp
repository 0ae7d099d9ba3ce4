// LevelMode, second half: reactions to the game state, the end of a level,
// revive and game over, the music rule, the run events, and the city-builder
// and shop views.

#include <string>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/sdk/analytics_client.h"
#include "game/ads/interstitial_player.h"
#include "game/app/config/dvr.h"
#include "game/app/config/remote_config.h"
#include "game/app/save/save_game_manager.h"
#include "game/framework/ads/pelko_analytics.h"
#include "game/framework/ui/ui_manager.h"
#include "game/meta/city/ui_city_map.h"
#include "game/player/player.h"
#include "game/presentation/music/music_manager.h"
#include "game/run/cameras/camera_system.h"
#include "game/run/levels/level_base.h"
#include "game/run/mode/level_mode.h"
#include "game/run/segments/segment_goal.h"
#include "game/screens/end_flow/game_done_panel.h"
#include "game/screens/game_over/game_over_panel.h"
#include "game/screens/hud/authored_overlays.h"
#include "game/screens/hud/crash_overlay.h"
#include "game/screens/hud/executive_overlay.h"
#include "game/screens/hud/ingame_panel.h"
#include "game/track/goal/player_level_win.h"

using PelkoBase::UiManager;
using Vesk::BackgroundMusicGenerator::MusicManager;

namespace {

constexpr float END_INTERSTITIAL_DELAY = 0.5f;
constexpr float GAME_OVER_DELAY = 1.2f;
constexpr const char* VEHICLE_REACHED_SOUND = "vehicle_reached";

// The remote track address of a music placement; "none" (the default) or empty means the built-in track.
std::string RemoteTrack(const std::string& placement) {
  // The keys are the placement names callers hand to ApplyMusicRule. A name that matches none of
  // the four falls through to the empty string, which the caller treats as no remote track.
  if (placement == "Idle") return DVR::Get<"S_AI_BACKGROUND_MUSIC_IDLE">();
  if (placement == "Gameplay") return DVR::Get<"S_AI_BACKGROUND_MUSIC_GAMEPLAY">();
  if (placement == "Win_eol") return DVR::Get<"S_AI_BACKGROUND_MUSIC_WIN_EOL">();
  if (placement == "Lose_eol") return DVR::Get<"S_AI_BACKGROUND_MUSIC_LOSE_EOL">();
  return {};
}

}  // namespace

// Does nothing while the background-music switch is off. The placement serves as both the lookup
// key and the track name: for "Lose_eol", a remote value of "none" gives
// SwitchToTrack("Lose_eol"), while an address gives LoadFromURL(address, "Lose_eol").
void LevelMode::ApplyMusicRule(const char* placement) {
  if (!DVR::Get<"B_AI_BACKGROUND_MUSIC">()) return;
  MusicManager* manager = MusicManager::Instance();
  if (!manager) return;
  const std::string track = RemoteTrack(placement);
  if (track.empty() || track == "none") {
    manager->SwitchToTrack(placement);
  } else {
    manager->LoadFromURL(track, placement);
  }
}

// Turns each state change into music, camera, save and panel work. Whatever has to wait runs as a
// routine on this mode, so the handler itself returns at once. The last four states need nothing
// here.
void LevelMode::OnGameStateUpdated(GameState state) {
  SaveGameManager* save = SaveGameManager::Instance();
  ::CameraSystem* cams = cameraSystem.Get();
  switch (state) {
    case GameState::Dead:
      ApplyMusicRule("Lose_eol");
      engine::StartRoutine(*this, GameOverCo());
      break;
    case GameState::GameDone:
      ApplyMusicRule("Win_eol");
      if (cams) cams->OnGameDone();
      // The level is recorded as done before the end routine starts, so the save does not depend
      // on the interstitial or on the Next click.
      if (save) save->OnLevelDone(CurrentLevelType());
      engine::StartRoutine(*this, ShowEndInterstitial());
      break;
    case GameState::Ingame:
      ApplyMusicRule("Gameplay");
      // Revive() raises the count, so a return to Ingame afterwards only switches the music and
      // shows the panel. The level start is then not saved, tracked or announced to the cameras a
      // second time.
      if (reviveCount == 0) {
        if (save) save->OnLevelStarted(CurrentLevelType());
        if (PelkoBase::PelkoAnalytics* analytics = Analytics()) {
          // Without a save manager the event still goes out, as "Character:PlayLevel:Male".
          const std::string character = save ? save->GetCharacterName() : "Male";
          analytics->TrackDesignEvent("Character:PlayLevel:" + character, 0.0f);
        }
        if (cams) cams->OnIngameStarted(CurrentLevelType() == LevelType::Bonus);
        engine::AnalyticsClient::Of(GetRuntime()).GameplayStarted();
        if (!RemoteConfig::Of(GetRuntime()).UseSfx()) engine::Audio::Of(GetRuntime()).SetSoundsMuted(true);
      }
      ShowPanel<IngamePanel>();
      break;
    case GameState::Start:
    case GameState::GameOver:
    case GameState::Revived:
    case GameState::CityBuilder:
      break;
  }
}

engine::Routine LevelMode::ShowEndInterstitial() {
  // The remote switch is read after this wait, so the value that counts is the one in force when
  // the ad would be shown.
  co_await engine::WaitForSeconds(END_INTERSTITIAL_DELAY);
  AfterInterstitial(RemoteConfig::Of(GetRuntime()).InterstitialEndLevel(), "LevelDone", &LevelMode::RunEndFlow);
}

void LevelMode::AfterInterstitial(bool showAd, const char* placement, void (LevelMode::*then)()) {
  if (!showAd) {
    (this->*then)();
    return;
  }
  // The callback may come after the mode is gone, so it captures a Ref instead of a bare `this`.
  // Get() then yields null and the flow ends without calling `then`.
  engine::Ref<LevelMode> self(this);
  Ads::InterstitialPlayer::ShowInterstitial(GetRuntime(), placement, [self, then] {
    if (LevelMode* mode = self.Get()) (mode->*then)();
  });
}

// Starts the end flow on the panel that GoalEntered() normally has on screen already. The panel is
// shown here only when another one is current, for instance when the level ended without the goal
// being entered. Without a runner the flow is told that the goal was not reached.
void LevelMode::RunEndFlow() {
  GameDonePanel* panel = nullptr;
  UiManager* ui = UiManager::Instance();
  if (!ui || !ui->TryGetCurrentPanel(panel)) panel = ShowGameDonePanel();
  if (panel) panel->StartEndFlow(player && player->ReachedGoal());
}

GameDonePanel* LevelMode::ShowGameDonePanel() {
  GameDonePanel* panel = ShowPanel<GameDonePanel>();
  // GoalEntered() and RunEndFlow() can both come through here for the same panel. The unique
  // listener keeps one Next click from calling OnNextClicked twice.
  if (panel)
    AddUniqueAutoEventListener(panel->OnNextClicked, engine::Listener<>::Bind(this, &LevelMode::OnNextClicked));
  return panel;
}

engine::Routine LevelMode::GameOverCo() {
  co_await engine::WaitForSeconds(GAME_OVER_DELAY);
  if (GameOverPanel* panel = ShowPanel<GameOverPanel>()) {
    AddUniqueAutoEventListener(panel->OnRetryClicked, engine::Listener<>::Bind(this, &LevelMode::OnRetryClicked));
  }
}

void LevelMode::Revive() {
  // Counted before the runner and cameras are told, so if either call leads back to Ingame,
  // OnGameStateUpdated already sees a resumed run and not a new level.
  ++reviveCount;
  if (player) player->Revive();
  if (::CameraSystem* cams = cameraSystem.Get()) cams->OnRevive();
  ShowPanel<IngamePanel>();
}

void LevelMode::DontRevive() {
  AfterInterstitial(RemoteConfig::Of(GetRuntime()).InterstitialGameOver(), "LevelFail", &LevelMode::FailLevel);
}

void LevelMode::FailLevel() {
  // OnGameStateUpdated does nothing for GameOver, so setting the state starts no flow in this
  // mode; the retry has to be called directly below.
  if (gameState) gameState->Set(GameState::GameOver);
  OnRetryClicked();
  OnGameOver();
}

void LevelMode::OnGameOver() {
  if (SaveGameManager* save = SaveGameManager::Instance()) save->OnLevelFailed(CurrentLevelType());
}

void LevelMode::ActivateTrustFund() {
  if (player) player->RecieveTrustFund();
}

// ---- Run events ---------------------------------------------------------------------

void LevelMode::CrashStarted() {
  if (UiManager* ui = UiManager::Instance()) ui->ShowOverlay<CrashOverlay>();
}

// Only puts the panel up. Its flow starts later, when GameDone leads through ShowEndInterstitial
// to RunEndFlow.
void LevelMode::GoalEntered() {
  if (::CameraSystem* cams = cameraSystem.Get()) cams->OnGoalEntered(player.Get(), level.Get());
  ShowGameDonePanel();
}

void LevelMode::LevelVehicleReached(int outfitIndex) {
  engine::Audio::Of(GetRuntime()).Play(VEHICLE_REACHED_SOUND);
  // The driver is reached through level, goal segment and goal, and each link may be null. A break
  // anywhere ends in the warning below, and the overlay and the runner's switch-off still follow.
  const SegmentGoal* goal = level ? level->GoalSegment() : nullptr;
  if (::PlayerLevelWin* driver = goal ? goal->PlayerLevelWin() : nullptr) {
    driver->Activate(outfitIndex);
  } else {
    engine::Log::Warning("LevelMode: the level has no win-vehicle driver to activate");
  }
  if (UiManager* ui = UiManager::Instance()) ui->ShowOverlay<ExecutiveOverlay>();
  // The object is switched off, not destroyed, so `player` stays set: LateUpdate keeps passing it
  // to the cameras and RunEndFlow can still ask it whether the goal was reached.
  if (player) player->Owner().SetActive(false);
}

void LevelMode::LevelVehicleStarted() {
  if (::CameraSystem* cams = cameraSystem.Get()) cams->OnLevelVehicleStarted();
}

void LevelMode::ShowRideHint() {
  if (UiManager* ui = UiManager::Instance()) ui->ShowOverlay<TutorialOverlay>();
}

void LevelMode::HideRideHint() {
  if (UiManager* ui = UiManager::Instance()) ui->HideOverlay<TutorialOverlay>();
}

void LevelMode::OnStockPicked(StockPick pick) {
  if (::CameraSystem* cams = cameraSystem.Get()) cams->OnStockPicked(pick);
}

// The cameras react to the completion alone, so the result is dropped.
void LevelMode::OnStockCompleted(StockResult /*result*/) {
  if (::CameraSystem* cams = cameraSystem.Get()) cams->OnStockCompleted();
}

void LevelMode::LateUpdate() {
  // Both pointers are null before the first level is set up and after a failed set-up, so
  // UpdateTargets has to accept none for either.
  if (::CameraSystem* cams = cameraSystem.Get()) cams->UpdateTargets(player.Get(), level.Get());
  if (uiCityMap && gameState && gameState->Value() == GameState::CityBuilder) uiCityMap->UpdateItemsScreenPosition();
}

// ---- City-builder and shop views ---------------------------------------------------

void LevelMode::SetRunViewVisible(bool visible) {
  // The three parts are switched together so that no touch steers a run that is not being drawn.
  // Each is optional and skipped when absent.
  if (_cam) _cam->Owner().SetActive(visible);
  if (::CameraSystem* cams = cameraSystem.Get()) cams->SetRigVisible(visible);
  if (touchInput) touchInput->SetEnabled(visible);
}

// The view is hidden before the state changes, and OnCityBuilderHide uses the reverse order. In
// both directions the state therefore changes while the run camera and touch input are off.
void LevelMode::OnCityBuilderShow() {
  SetRunViewVisible(false);
  if (gameState) gameState->SetAndInvoke(GameState::CityBuilder);
}

void LevelMode::OnCityBuilderHide() {
  // Leaving the city leads to Start and not to the state held before it opened, which is not
  // remembered.
  if (gameState) gameState->SetAndInvoke(GameState::Start);
  SetRunViewVisible(true);
}

// Unlike the city view, the shop leaves the game state, the main camera and the touch input alone;
// only the camera rig is told.
void LevelMode::OnShopOpened() {
  if (::CameraSystem* cams = cameraSystem.Get()) cams->OnShopOpened();
}

void LevelMode::OnShopClosed() {
  if (::CameraSystem* cams = cameraSystem.Get()) cams->OnShopClosed();
}
