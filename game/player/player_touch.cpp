#include <cmath>

#include "engine/input/fingers.h"
#include "engine/physics/capsule_collider.h"
#include "engine/splines/spline_follower.h"
#include "game/app/tuning/variables.h"
#include "game/player/character/character.h"
#include "game/player/player.h"
#include "game/app/config/remote_config.h"

void Player::OnFingerDown(const engine::Finger& /*finger*/) {
  switch (State()) {
    case GameState::Start:
      StartRun();
      break;
    case GameState::Revived:
      reviveTime = Now();
      if (character) character->TriggerInvincibilityBlink();
      StartRun();
      break;
    default:
      fingerIsDown = true;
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
  if (character) character->Walk();
  fingerIsDown = true;
  runEnded = false;
}

void Player::OnFingerUpdate(const engine::Finger& finger) {
  if (!inputAllowed || !follower) return;
  // Fingers reports its fallback density when the screen gives none; a zero here would divide by zero.
  float dpi = engine::Fingers::Of(GetRuntime()).Dpi();
  if (!(dpi > 0.0f)) dpi = engine::Fingers::FALLBACK_DPI;
  const float dx = finger.screenPosition.x / dpi - finger.lastScreenPosition.x / dpi;
  const float timeScale = GetRuntime().GetClock().TimeScale();
  wantedPlayerX = follower->MotionOffset().x + timeScale * dx * inputToMove * Remote().ControlsSensitivityMultiplier();
  const float limit = SteeringLimit();
  if (std::abs(wantedPlayerX) > limit) wantedPlayerX = Sign(wantedPlayerX) * limit;
}

void Player::OnFingerUp(const engine::Finger& /*finger*/) { fingerIsDown = false; }

float Player::SteeringLimit() const {
  const PlayerVars* vars = Vars();
  if (!vars) return 0.0f;
  return OnIsland() ? vars->islandJumpMaxX : vars->maxX;
}

bool Player::OnIsland() const {
  const PlayerVars* vars = Vars();
  return vars && vars->isPlayerOnIsland && vars->isPlayerOnIsland->Value();
}
