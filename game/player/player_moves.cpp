/*
 * Stops, pushes, lifts and slows the runner when the track acts on it. Two values carry its speed:
 * wantedSpeed, the target, and the follower's own speed, so a pause or a hard speed change writes
 * both. Obstacles and enemies pause first and resume through a later callback, which checks that
 * the run is still on. Pad and island jumps are passed to PlayerJumps, which reaches back through
 * the callbacks built here, while the crash hop is a tween of its own on the turn hat.
 */
#include "engine/physics/capsule_collider.h"
#include "engine/routines/routine.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_follower.h"
#include "engine/tween/tweens.h"
#include "game/app/tuning/variables.h"
#include "game/framework/run_events/run_events.h"
#include "game/player/character/character.h"
#include "game/player/player.h"
#include "game/player/player_jumps.h"
#include "game/player/player_money.h"
#include "game/presentation/haptics/haptic_manager.h"
#include "game/track/obstacles/enemy.h"
#include "game/track/obstacles/island_jump.h"
#include "game/track/obstacles/jump_pad.h"
#include "game/track/obstacles/obstacle_base.h"

namespace {
constexpr float PUSH_BACK_UNITS = 2.0f;
constexpr float PUSH_BACK_SECONDS = 0.2f;
constexpr float ENEMY_PAUSE_REAL_SECONDS = 0.8f;
// Share of Speed() kept during the hop at either end of a crash slide.
constexpr float CRASH_SPEED_SHARE = 0.75f;
}  // namespace

// ---- Pauses ---------------------------------------------------------------------------

void Player::PauseMovement() {
  // Clearing wantedSpeed as well as the follower's speed leaves no old target behind;
  // ResumeMovement has to supply the speed again.
  wantedSpeed = 0.0f;
  if (follower) follower->SetFollowSpeed(0.0f);
  SetInputAllowed(false);
}

void Player::ResumeMovement(float speed, bool startOnFullSpeed) {
  wantedSpeed = speed;
  // Without startOnFullSpeed the follower begins at 0 while wantedSpeed already holds the target.
  if (follower) follower->SetFollowSpeed(startOnFullSpeed ? speed : 0.0f);
  SetInputAllowed(true);
}

void Player::OnObstacle(ObstacleBase& obstacle) {
  PauseMovement();
  Shake("gold_digger");
  HapticManager::PlayHaptic(HapticManager::HapticType::MEDIUM);
  // The obstacle may call back after the runner is gone, so both callbacks hold a Ref and test it
  // before use.
  const engine::Ref<Player> self(this);
  obstacle.OnHit(
      [self](int value, const std::string& id) {
        if (self) self->HandlePrizeWithAnimation(value, id);
      },
      [self] {
        if (self) self->OnObstacleDone();
      });
  if (Character()) Character()->PlayStandAndLoose();
  PushBack();
}

void Player::OnObstacleDone() {
  // The runner died while the obstacle held it: it stays down.
  if (State() != GameState::Ingame) return;
  if (Character()) Character()->Walk();
  // The raw tuned speed: the remote multiplier returns only with the next speed change.
  if (const PlayerVars* vars = Vars()) ResumeMovement(vars->speed, true);
}

void Player::OnEnemy(Enemy& enemy) {
  PauseMovement();
  Shake("gold_digger");
  HapticManager::PlayHaptic(HapticManager::HapticType::MEDIUM);
  // The enemy gets the direction against the runner's travel.
  enemy.Triggered(-SplineForward());
  if (money) money->Lose(ENEMY_LOSS, "GoldDigger", UpdateMethod::Normal);
  if (Character()) Character()->PlayStandAndLoose();
  PushBack();
  const engine::Ref<Player> self(this);
  engine::Tweens::Of(GetRuntime())
      .DelayedCall(ENEMY_PAUSE_REAL_SECONDS,
                   [self] {
                     if (self) self->OnEnemyDone();
                   },
                   {.time = engine::TweenTime::Real, .target = this});
}

void Player::OnEnemyDone() {
  // The runner may have died during the pause; resuming would give a dead runner its speed and
  // input back.
  if (State() != GameState::Ingame) return;
  if (Character()) Character()->Walk();
  // Uses Speed(), not the raw tuned speed that OnObstacleDone resumes with.
  if (const PlayerVars* vars = Vars()) ResumeMovement(vars->Speed(), true);
}

void Player::PushBack() {
  engine::SplineComputer* spline = follower ? follower->Spline() : nullptr;
  if (!spline) return;
  const double from = follower->Percent();
  // Travel turns a distance in units into a spline percent, so the push is equally long on short
  // and long splines.
  const double to = spline->Travel(from, -PUSH_BACK_UNITS).percent;
  // The tween keeps the follower it started on and stops writing once that one is gone.
  const engine::Ref<engine::SplineFollower> target = follower;
  engine::Tweens::Of(GetRuntime())
      .Value(static_cast<float>(from), static_cast<float>(to), PUSH_BACK_SECONDS,
             [target](float percent) {
               if (target) target->SetPercent(percent);
             },
             {.ease = engine::Ease::OutQuart, .target = this});
}

// ---- Jumps ----------------------------------------------------------------------------

void Player::JumpPadJump(JumpPad& pad) {
  if (jumps) jumps->PadJump(pad);
}

void Player::IslandJump(::IslandJump& jump) {
  if (jumps) jumps->IslandJump(jump);
}

void Player::CancelJump() {
  if (jumps) jumps->Cancel();
}

bool Player::InJump() const { return jumps && jumps->InJump(); }

// Builds the callbacks PlayerJumps works through. Each one tests the runner first; with the runner
// gone the getters answer speed 0, not grounded and no character.
PlayerJumps::Runner Player::JumpingRunner() {
  const engine::Ref<Player> self(this);
  return {
      .wantedSpeed = [self] { return self ? self->wantedSpeed : 0.0f; },
      .setWantedSpeed =
          [self](float speed) {
            if (self) self->wantedSpeed = speed;
          },
      .setBothSpeeds =
          [self](float speed) {
            if (self) self->SetBothSpeeds(speed);
          },
      .pause =
          [self] {
            if (self) self->PauseMovement();
          },
      .resume =
          [self](float speed) {
            if (self) self->ResumeMovement(speed, false);
          },
      .grounded = [self] { return self && (self->IsGroundedOnFloor() || self->IsGroundedOnIsland()); },
      .missed =
          [self] {
            if (self) self->OnKill("MissJump");
          },
      .lift =
          [self](float height) {
            if (self) self->SetJumpHeight(height);
          },
      .character = [self]() -> ::Character* { return self ? self->Character() : nullptr; },
  };
}

void Player::SetJumpHeight(float height) {
  if (!turnHat) return;
  turnHat->GetTransform().SetLocalPosition({0.0f, height, 0.0f});
  // The capsule takes the hat's height, so collisions happen where the runner is seen and not on
  // the track below.
  SetCapsuleLocalPosition(turnHat->GetTransform().LocalPosition());
}

void Player::SetCapsuleLocalPosition(engine::Vec3 position) {
  // A capsule on the runner's root moves with the root; only a child capsule is placed.
  if (capsule && &capsule->Owner() != &Owner()) capsule->Owner().GetTransform().SetLocalPosition(position);
}

// ---- Crash slide ----------------------------------------------------------------------

void Player::StartCrash() {
  PlaySound("crash_slide");
  inCrash = true;
  // This speed lasts for the hop only; CrashHopDone then sets the tuned crash speed.
  SetBothSpeeds(CrashSpeed());
  if (Character()) Character()->PlayCrashSlide();
  RunEvents::Of(GetRuntime()).crashStarted.Invoke();
  Jump();
}

void Player::EndCrash() {
  StopSound("crash_slide");
  // Must be cleared before the hop finishes, because CrashHopDone reads it to choose between the
  // crash speed and the normal one.
  inCrash = false;
  SetBothSpeeds(CrashSpeed());
  if (Character()) Character()->Walk();
  Jump();
  RunEvents::Of(GetRuntime()).crashEnded.Invoke();
}

float Player::CrashSpeed() const {
  const PlayerVars* vars = Vars();
  // A Speed() of 8 gives 6; without tuning the runner stands still.
  return vars ? vars->Speed() * CRASH_SPEED_SHARE : 0.0f;
}

void Player::SetBothSpeeds(float speed) {
  wantedSpeed = speed;
  if (follower) follower->SetFollowSpeed(speed);
}

void Player::Jump() {
  const PlayerVars* vars = Vars();
  if (!vars) return;
  engine::Tweens& tweens = engine::Tweens::Of(GetRuntime());
  // Ends a hop still under way, so that two tweens don't write the hat's height at once when a
  // slide ends soon after it began.
  tweens.Kill(crashHop);
  crashJumpTime = 0.0f;
  const auto& keys = vars->crashJump.Keys();
  // The last key's time is the length of the hop: keys at 0 and 0.6 give a 0.6 second tween whose
  // value runs from 0 to 0.6, which is the curve's own time. A curve without keys gives 0.
  const float duration = keys.empty() ? 0.0f : keys.back().time;
  const engine::Ref<Player> self(this);
  crashHop = tweens.Value(
      0.0f, duration, duration,
      [self](float time) {
        if (!self) return;
        self->crashJumpTime = time;
        if (self->turnHat) {
          self->turnHat->GetTransform().SetLocalPosition({0.0f, self->Vars()->crashJump.Evaluate(time), 0.0f});
        }
      },
      {.ease = engine::Ease::Linear, .target = this, .onComplete = [self] {
         if (self) self->CrashHopDone();
       }});
}

void Player::CrashHopDone() {
  // The curve need not end at height 0, so the hat is put back on the track explicitly.
  if (turnHat) turnHat->GetTransform().SetLocalPosition(engine::Vec3{0.0f});
  const PlayerVars* vars = Vars();
  if (vars) SetBothSpeeds(inCrash ? vars->crashSpeed : vars->Speed());
}
