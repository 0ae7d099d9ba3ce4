/*
 * Produces the follow speed in two phases, with a tween writing it as a factor of SPEED. The ramp
 * up begins on request, and the frame update begins the slowdown once the spline left ahead of the
 * driver's follower is short enough. The driver has to be a component of the same object, as the
 * remaining length is measured through it.
 */
#include "game/track/goal/win_vehicle_base.h"

#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_follower.h"
#include "engine/tween/tweens.h"
#include "game/track/goal/player_level_win.h"

namespace {
constexpr float START_DURATION = 0.5f;
constexpr float LANDING_DURATION = 0.25f;
// With a SPEED of 20 the landing settles at 20 * 0.3 = 6.
constexpr float LANDING_FACTOR = 0.3f;
}  // namespace

// The motion only supplies the default: SPEED is also a described field, and the tween multiplies
// by SPEED, not by motion.speed.
WinVehicleBase::WinVehicleBase(Motion vehicleMotion) : SPEED(vehicleMotion.speed), motion(vehicleMotion) {}

void WinVehicleBase::Describe(engine::TypeBuilder<WinVehicleBase>& t) {
  t.Field<&WinVehicleBase::animator>("animator");
  t.Field<&WinVehicleBase::SPEED>("SPEED").Range(0.0, 1000.0);
}

void WinVehicleBase::Awake() { player = GetComponent<PlayerLevelWin>(); }

void WinVehicleBase::StartVehicle() {
  if (animator) animator->SetTrigger("start");
}

void WinVehicleBase::StartMove() {
  moving = true;
  EaseSpeed(0.0f, 1.0f, START_DURATION, motion.startEase);
}

void WinVehicleBase::Update() {
  // Only a moving vehicle lands: one waiting on a short track must not land before it leaves.
  if (!moving || landing || TrackLeft() >= motion.landingDistance) return;
  landing = true;
  OnLanding();
  EaseSpeed(1.0f, LANDING_FACTOR, LANDING_DURATION, engine::Ease::InOutSine);
}

void WinVehicleBase::EaseSpeed(float from, float to, float duration, engine::Ease ease) {
  engine::Tweens& tweens = engine::Tweens::Of(GetRuntime());
  // Both phases write the same speed, so a ramp still running must end before the next one starts.
  tweens.Kill(speedTween);
  speedTween = tweens.Value(from, to, duration, [this](float factor) { speed = SPEED * factor; },
                            {.ease = ease, .target = this});
}

float WinVehicleBase::TrackLeft() const {
  const engine::SplineFollower* follower = player ? player->Follower() : nullptr;
  const engine::SplineComputer* spline = follower ? follower->Spline() : nullptr;
  // No spline counts as no track left, so a moving vehicle with a positive landing distance starts
  // landing at once.
  if (!spline) return 0.0f;
  return spline->CalculateLength(follower->Percent(), 1.0);
}
