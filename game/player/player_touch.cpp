#include "engine/physics/capsule_collider.h"
#include "engine/splines/spline_follower.h"
#include "engine/ui/ui_system.h"
#include "game/app/config/remote_config.h"
#include "game/app/tuning/variables.h"
#include "game/player/character/character.h"
#include "game/player/player.h"
#include "game/player/player_steering.h"

void Player::OnFingerDown(const engine::Finger& finger) {
  // A touch on the open gallery is the screen's, not the run's.
  if (GalleryOpen()) return;
  switch (State()) {
    case GameState::Start:
      // A touch on a button of the home panel is the button's: the run waits.
      if (!engine::UiSystem::Of(GetRuntime()).Raycast(finger.screenPosition)) StartRun();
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
