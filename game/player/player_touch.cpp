#include "engine/physics/capsule_collider.h"
#include "engine/splines/spline_follower.h"
#include "engine/ui/ui_system.h"
#include "game/app/config/remote_config.h"
#include "game/app/tuning/variables.h"
#include "game/framework/tutorials/tutorial_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/player/character/character.h"
#include "game/player/player.h"
#include "game/player/player_steering.h"
#include "game/screens/home/main_panel.h"
#include "game/screens/hud/ingame_panel.h"

namespace {

// The run starts from the home panel (or the in-run panel): a touch while another panel stands in
// their place at the start (the daily gift, the idle earnings) belongs to that panel's buttons.
bool InTutorial() {
  const PelkoBase::Tutorials::TutorialManager* tutorials = PelkoBase::Tutorials::TutorialManager::Instance();
  return tutorials && tutorials->IsInTutorial;
}

bool RunScreenShown() {
  const PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance();
  const PelkoBase::BasePanel* current = ui ? ui->GetCurrentPanel() : nullptr;
  return !current || dynamic_cast<const MainPanel*>(current) || dynamic_cast<const IngamePanel*>(current);
}

}  // namespace

void Player::OnFingerDown(const engine::Finger& finger) {
  // A touch on the open gallery, or one a tutorial leads to its button, is the screen's, not the run's.
  if (GalleryOpen() || InTutorial()) return;
  switch (State()) {
    case GameState::Start:
      // A touch on a button of the home panel is the button's: the run waits.
      if (RunScreenShown() && !engine::UiSystem::Of(GetRuntime()).Raycast(finger.screenPosition)) StartRun();
      break;
    case GameState::Revived:
      reviveTime = Now();
      if (Character()) Character()->TriggerInvincibilityBlink();
      StartRun();
      break;
    default:
      if (steering) steering->SetFingerDown(true);
      break;
  }
}

void Player::StartRun() {
  SetState(GameState::Ingame);
  if (capsule) capsule->SetEnabled(true);
  const PlayerVars* vars = Vars();
  wantedSpeed = vars ? vars->Speed() : 0.0f;
  if (follower) {
    follower->SetFollowSpeed(wantedSpeed);
    follower->SetFollow(true);
  }
  if (Character()) Character()->Walk();
  if (steering) steering->SetFingerDown(true);
  runEnded = false;
}

void Player::OnFingerUpdate(const engine::Finger& finger) {
  if (steering) steering->OnFingerMoved(finger);
}

void Player::OnFingerUp(const engine::Finger& /*finger*/) {
  if (steering) steering->SetFingerDown(false);
}

bool Player::OnIsland() const { return steering && steering->OnIsland(); }

bool Player::InputAllowed() const { return steering && steering->InputAllowed(); }

void Player::SetInputAllowed(bool allowed) {
  if (steering) steering->SetInputAllowed(allowed);
}
