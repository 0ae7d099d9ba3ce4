/*
 * Keeps one wanted sideways offset, wantedX, and hands it to the spline follower at the end of
 * each SteerFrame. OnFingerMoved sets it from finger travel, SteerFrame eases it and CheckWalls
 * may override it. Move() is the gap between wantedX and the follower's offset, so the caller must
 * take it before SteerFrame hands the new offset over.
 */
#include "game/player/player_steering.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/damped_smoothing.h"
#include "engine/input/fingers.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/runtime.h"
#include "engine/splines/spline_follower.h"
#include "game/app/config/remote_config.h"
#include "game/app/main/layers.h"
#include "game/app/tuning/variables.h"
#include "game/framework/utils/misc_math.h"

namespace {
// Serves both as the radius of the wall probe and as the smallest sideways offset kept beside a
// wall.
constexpr float WALL_RADIUS = 0.4f;
}  // namespace

void PlayerSteering::Attach(Parts attached) {
  parts = std::move(attached);
  // Read from the member because `attached` has been moved from. The tuning is copied once, so a
  // later change to it needs another Attach.
  unitsPerInch = parts.variables ? parts.variables->input.touchToMove : 0.0f;
}

const PlayerVars* PlayerSteering::Vars() const { return parts.variables ? &parts.variables->player : nullptr; }

const RemoteConfig& PlayerSteering::Remote() const {
  return parts.remote ? *parts.remote : RemoteConfig::Of(GetRuntime());
}

void PlayerSteering::OnFingerMoved(const engine::Finger& finger) {
  engine::SplineFollower* follower = parts.follower.Get();
  if (!inputAllowed || !follower) return;
  // Fingers reports its fallback density when the screen gives none; a zero here would divide by zero.
  float dpi = engine::Fingers::Of(GetRuntime()).Dpi();
  // The negated test also catches NaN, which `dpi <= 0` would let through.
  if (!(dpi > 0.0f)) dpi = engine::Fingers::FALLBACK_DPI;
  const float dx = finger.screenPosition.x / dpi - finger.lastScreenPosition.x / dpi;
  const float timeScale = GetRuntime().GetClock().TimeScale();
  // Starts from the offset the follower has now, not from the old wantedX. At 160 dpi, 80 pixels
  // are 0.5 inch; with 4 units per inch, time scale 1 and multiplier 1 the target lies 2 units
  // away.
  wantedX = follower->MotionOffset().x + timeScale * dx * unitsPerInch * Remote().ControlsSensitivityMultiplier();
  const float limit = SteeringLimit();
  if (std::abs(wantedX) > limit) wantedX = Sign(wantedX) * limit;
}

float PlayerSteering::Move() const { return parts.follower ? wantedX - parts.follower->MotionOffset().x : 0.0f; }

void PlayerSteering::SteerFrame(float& move) {
  const PlayerVars* vars = Vars();
  engine::SplineFollower* follower = parts.follower.Get();
  if (!vars || !follower) return;
  if (!OnIsland() && std::abs(wantedX) > vars->maxX) {
    // Halves the excess on each call: with maxX 2, a wantedX of 3 becomes 2.5, then 2.25.
    wantedX += (Sign(wantedX) * vars->maxX - wantedX) * 0.5f;
  }
  CheckWalls(move);
  TurnTowards(move);
  follower->SetMotionOffset({wantedX, 0.0f});
}

void PlayerSteering::CheckWalls(float& move) {
  const engine::SplineFollower& follower = *parts.follower;
  const float current = follower.MotionOffset().x;
  const engine::Vec3 center = follower.CurrentSample().position;
  if (!engine::PhysicsWorld::Of(GetRuntime()).CheckSphere(center, WALL_RADIUS, engine::LayerBit(Layers::WallTrigger))) {
    return;
  }
  // Keeps the runner on its current side of a wall near the spline sample. From 0.6 with wantedX
  // -0.3, the signs differ, so wantedX becomes 0.4 and move -0.2. An offset of exactly 0 counts as
  // positive here and in Sign.
  if (std::abs(wantedX) < WALL_RADIUS || Sign(wantedX) != Sign(current)) {
    wantedX = current >= 0.0f ? WALL_RADIUS : -WALL_RADIUS;
    move = wantedX - current;
  }
}

void PlayerSteering::TurnTowards(float move) {
  if (!parts.turnHat) return;
  engine::Transform& hat = parts.turnHat->GetTransform();
  const float current = PelkoBase::MiscMath::GetShortAngle(hat.LocalEulerAngles().y);
  // The curve sees only the size of the move and the sign is put back after, so left and right
  // turns mirror each other. Vars() is not null here because SteerFrame has checked it.
  const float target = Sign(move) * Vars()->xMoveToRotation.Evaluate(std::abs(move));
  // Turns into a move fast and straightens out slowly.
  const bool turningIn = std::abs(target) > std::numeric_limits<float>::epsilon() &&
                         (Sign(target) != Sign(current) || std::abs(target) > std::abs(current));
  // From yaw 5 to target 20 takes the short time; from 20 to 5, or to 0, the long one.
  const float smoothTime = turningIn ? 0.06f : 0.16f;
  const float yaw =
      engine::SmoothDamp(current, target, rotationVelocity, smoothTime, GetRuntime().GetClock().DeltaTime());
  hat.SetLocalRotation(engine::EulerDegrees({0.0f, yaw, 0.0f}));
}

float PlayerSteering::SteeringLimit() const {
  const PlayerVars* vars = Vars();
  if (!vars) return 0.0f;
  return OnIsland() ? vars->islandJumpMaxX : vars->maxX;
}

bool PlayerSteering::OnIsland() const {
  const PlayerVars* vars = Vars();
  return vars && vars->isPlayerOnIsland && vars->isPlayerOnIsland->Value();
}
