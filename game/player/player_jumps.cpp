/*
 * Runs one jump at a time as a coroutine that wakes each frame, measures how far along the spline
 * the runner has come and lifts it by a tuned curve until the stretch is covered. PadJump and
 * IslandJump activate the track object and pass its distance to Launch. The stretch, the two flags
 * and the routine handle are shared, so Cancel must reset them before a new jump starts.
 */
#include "game/player/player_jumps.h"

#include <utility>

#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_follower.h"
#include "game/app/tuning/variables.h"
#include "game/player/character/character.h"
#include "game/track/obstacles/island_jump.h"
#include "game/track/obstacles/jump_pad.h"

void PlayerJumps::Attach(Parts attached) { parts = std::move(attached); }

void PlayerJumps::PadJump(JumpPad& pad) {
  pad.Activate();
  Launch(PadRoutine(pad.JumpDistance()));
}

void PlayerJumps::IslandJump(::IslandJump& jump) {
  jump.Activate();
  Launch(IslandRoutine(jump.JumpDistance()));
}

void PlayerJumps::Launch(engine::Routine jump) {
  Cancel();
  routine = engine::StartRoutine(*this, std::move(jump));
}

void PlayerJumps::Cancel() {
  if (routine) engine::StopRoutine(*this, routine);
  routine = {};
  if (inJump) parts.runner.lift(0.0f);
  inJump = false;
  landing = false;
}

void PlayerJumps::MovedOnSpline(float fromStart) {
  // Lengths restart at 0 on the new spline. A jump from 95 to 105 with the next spline starting at
  // 100 becomes -5 to 5, so Progress() carries on without a step.
  from -= fromStart;
  to -= fromStart;
}

void PlayerJumps::Begin(float distance) {
  inJump = true;
  from = Travelled();
  to = from + distance;
}

float PlayerJumps::Progress() const {
  const float distance = to - from;
  // With from 10, to 16 and 13 travelled this is 0.5. A distance of 0 or less counts as finished,
  // which also avoids dividing by zero.
  return distance > 0.0f ? (Travelled() - from) / distance : 1.0f;
}

float PlayerJumps::Travelled() const {
  const engine::SplineFollower* follower = parts.follower.Get();
  const engine::SplineComputer* spline = follower ? follower->Spline() : nullptr;
  return spline ? spline->CalculateLength(0.0, follower->Percent()) : 0.0f;
}

engine::Routine PlayerJumps::PadRoutine(float distance) {
  if (!parts.variables) co_return;
  const PlayerVars& vars = parts.variables->player;
  const Runner& runner = parts.runner;
  Begin(distance);
  while (Travelled() < to) {
    runner.lift(2.0f * vars.jumpPadJump.Evaluate(Progress()));
    co_await engine::NextFrame();
  }
  inJump = false;
  runner.lift(0.0f);
  routine = {};
  // The raw tuned speed, as after an obstacle.
  runner.setBothSpeeds(vars.speed);
}

engine::Routine PlayerJumps::IslandRoutine(float distance) {
  if (!parts.variables) co_return;
  const PlayerVars& vars = parts.variables->player;
  const Runner& runner = parts.runner;
  if (::Character* character = runner.character()) {
    character->SetInAir(true);
    character->SetVerticalVelocity(0.0f);
  }
  // Read before the island-jump speed overwrites it, since the end of the routine restores it.
  const float speedBefore = runner.wantedSpeed();
  runner.setWantedSpeed(vars.islandJumpSpeed);
  Begin(distance);
  while (Travelled() < to) {
    const float height = vars.islandJump.Evaluate(Progress()) * vars.islandJumpFactor;
    runner.lift(height);
    if (::Character* character = runner.character()) character->SetVerticalVelocity(height);
    co_await engine::NextFrame();
  }
  if (::Character* character = runner.character()) character->SetVerticalVelocity(0.0f);
  inJump = false;
  runner.lift(0.0f);
  if (!runner.grounded()) {
    // Cleared before missed(), because that kills the runner and OnKill calls Cancel(): with the
    // handle still set, the routine would be asked to stop itself.
    routine = {};
    runner.missed();
    co_return;
  }
  if (useLand) {
    if (landStopsMove) runner.pause();
    if (::Character* character = runner.character()) {
      character->SetInAir(false);
      character->PlayLand();
    }
    landing = true;
    co_await engine::WaitForSeconds(landStopsMove ? 0.2f : 0.1f);
    landing = false;
    if (landStopsMove) runner.resume(speedBefore);
  }
  routine = {};
  if (::Character* character = runner.character()) character->Walk();
  runner.setBothSpeeds(speedBefore);
}
