/*
 * Moves the view through a run by switching camera objects on and off. No field records the
 * current camera: the objects' own on/off state is the record, and UpdateTargets and OnGameDone
 * read it back to decide what to do. OnLevelSetUp brings the rig to a known start; the event
 * methods after it switch only the cameras of their own step, so they rely on being called in run
 * order.
 */
#include "game/run/cameras/camera_system.h"

#include <utility>

#include "engine/cameras/camera_brain.h"
#include "engine/core/damped_smoothing.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "game/app/config/remote_config.h"
#include "game/framework/run_events/run_events.h"
#include "game/player/player.h"
#include "game/run/levels/level_base.h"
#include "game/run/segments/segment_goal.h"
#include "game/run/worlds/world_data.h"
#include "game/track/goal/player_level_win.h"

namespace {

template <class T>
void SetOn(const engine::Ref<T>& camera, bool on) {
  if (camera) camera->Owner().SetActive(on);
}

template <class T>
bool IsOn(const engine::Ref<T>& camera) {
  return camera && camera->Owner().ActiveSelf();
}

void Reset(const engine::Ref<engine::VirtualCamera>& camera) {
  if (camera) camera->InvalidatePreviousState();
}

}  // namespace

void CameraSystem::Describe(engine::TypeBuilder<CameraSystem>& t) {
  t.Field<&CameraSystem::startCam>("startCam");
  t.Field<&CameraSystem::followMixCam>("followMixCam");
  t.Field<&CameraSystem::boardFollowCam>("boardFollowCam");
  t.Field<&CameraSystem::crashCam>("crashCam");
  t.Field<&CameraSystem::stackCam>("stackCam");
  t.Field<&CameraSystem::gameDoneCam>("gameDoneCam");
  t.Field<&CameraSystem::playerWinEnterCam>("playerWinEnterCam");
  t.Field<&CameraSystem::playerWinCam>("playerWinCam");
  t.Field<&CameraSystem::playerWinGameDoneCam>("playerWinGameDoneCam");
  t.Field<&CameraSystem::bonusFollowCam>("bonusFollowCam");
  t.Field<&CameraSystem::bonusGoalIdleCam>("bonusGoalIdleCam");
  t.Field<&CameraSystem::shopCam>("shopCam");
  t.Field<&CameraSystem::followTarget>("followTarget");
  t.Field<&CameraSystem::boardLookAt>("boardLookAt");
  t.Field<&CameraSystem::stackTarget>("stackTarget");
  t.Field<&CameraSystem::playerWinTarget>("playerWinTarget");
  t.Field<&CameraSystem::variables>("variables");
  t.Field<&CameraSystem::defaultBlend>("defaultBlend");
  t.Field<&CameraSystem::blends>("blends");
}

void CameraSystem::Awake() {
  // followMixCam has another type and can't be in this list, so the methods that switch everything
  // off handle it separately. The references are copied once: a field bound later isn't seen here.
  allCams_ = {startCam,     boardFollowCam,       crashCam,       stackCam,         gameDoneCam, playerWinEnterCam,
              playerWinCam, playerWinGameDoneCam, bonusFollowCam, bonusGoalIdleCam, shopCam};

  const std::pair<const char*, bool> bindings[] = {
      {"startCam", bool(startCam)},
      {"followMixCam", bool(followMixCam)},
      {"boardFollowCam", bool(boardFollowCam)},
      {"crashCam", bool(crashCam)},
      {"stackCam", bool(stackCam)},
      {"gameDoneCam", bool(gameDoneCam)},
      {"playerWinEnterCam", bool(playerWinEnterCam)},
      {"playerWinCam", bool(playerWinCam)},
      {"playerWinGameDoneCam", bool(playerWinGameDoneCam)},
      {"bonusFollowCam", bool(bonusFollowCam)},
      {"bonusGoalIdleCam", bool(bonusGoalIdleCam)},
      {"shopCam", bool(shopCam)},
      {"followTarget", bool(followTarget)},
      {"boardLookAt", bool(boardLookAt)},
      {"stackTarget", bool(stackTarget)},
      {"playerWinTarget", bool(playerWinTarget)},
      {"variables", bool(variables)},
  };
  for (const auto& [field, bound] : bindings) {
    // A missing binding is reported but doesn't stop the rig, as the uses below check for none.
    // blends isn't in the table because it may be none.
    if (!bound) engine::Log::Error("CameraSystem on {}: {} is not set", Owner().Name(), field);
  }
  HandBlendsToBrains();
  ListenToRun();
}

void CameraSystem::ListenToRun() {
  RunEvents& events = RunEvents::Of(GetRuntime());
  // Only the address of this constant matters: it identifies the lambda listener, and being static
  // it is the same on each call. The lambda is there to drop the event's int, which
  // OnLevelVehicleReached doesn't take.
  static constexpr char VEHICLE_REACHED_KEY = 0;
  runConnections_.push_back(events.crashStarted.Connect(engine::Listener<>::Bind(this, &CameraSystem::OnCrashStarted)));
  runConnections_.push_back(events.crashEnded.Connect(engine::Listener<>::Bind(this, &CameraSystem::OnCrashEnded)));
  runConnections_.push_back(events.vehicleReached.Connect(
      engine::Listener<int>::Keyed(this, &VEHICLE_REACHED_KEY, [this](int) { OnLevelVehicleReached(); })));
  runConnections_.push_back(events.bonusGoalCam.Connect(engine::Listener<>::Bind(this, &CameraSystem::OnBonusGoalCam)));
  runConnections_.push_back(
      events.bonusGoalWalkCam.Connect(engine::Listener<>::Bind(this, &CameraSystem::OnBonusGoalWalkCam)));
}

void CameraSystem::HandBlendsToBrains() {
  // Reaches only the brains that exist when the rig wakes, and replaces their custom blends even
  // when the rig has none.
  for (engine::CameraBrain* brain : GetRuntime().FindAll<engine::CameraBrain>()) {
    brain->defaultBlend = defaultBlend;
    brain->customBlends = blends;
  }
}

void CameraSystem::OnLevelLoaded(const LevelBase& level) {
  ApplyFog(level.Build().world.get(), RemoteConfig::Of(GetRuntime()).UseFog());
}

void CameraSystem::ApplyFog(const WorldData* world, bool remoteUseFog) {
  if (!world || !world->useFog || !remoteUseFog) return;
  for (const auto& camera : allCams_) {
    if (camera && camera->useLens) camera->lens.farClip = world->fogEnd;
  }
}

void CameraSystem::BlendTo(const engine::VirtualCamera* camera) {
  SetOn(followMixCam, false);
  // A null camera switches everything off: an unbound entry would compare equal to it, but SetOn
  // skips unbound entries.
  for (const auto& candidate : allCams_) SetOn(candidate, candidate.Get() == camera);
}

void CameraSystem::OnLevelSetUp(const LevelBase* level, const Player* player) {
  SetOn(followMixCam, false);
  for (const auto& camera : allCams_) {
    // An open shop view survives the set-up with its on state and damping.
    if (camera == shopCam) continue;
    SetOn(camera, false);
    // No camera may damp from where it stood in an earlier level.
    Reset(camera);
  }
  if (followMixCam) followMixCam->InvalidatePreviousState();
  if (level) OnLevelLoaded(*level);
  // The targets are placed before startCam goes on, so its jump lands on the new level's poses.
  // followMixCam and stackCam are off by now, so no mix or stack height is driven here.
  UpdateTargets(player, level);
  SetOn(startCam, true);
}

void CameraSystem::OnIngameStarted(bool bonusLevel) {
  SetOn(startCam, false);
  if (bonusLevel) {
    SetOn(bonusFollowCam, true);
    return;
  }
  SetOn(followMixCam, true);
  // Drops the mix and velocity left from an earlier run; the next UpdateTargets sets the mix
  // wanted for the pile.
  if (followMixCam) followMixCam->InstantMix(0.0f);
}

void CameraSystem::OnStockPicked(const StockPick& pick) {
  SetOn(followMixCam, false);
  SetOn(boardFollowCam, true);
  if (boardLookAt) boardLookAt->GetTransform().SetPosition(pick.boardLookAt);
}

void CameraSystem::OnStockCompleted() {
  SetOn(boardFollowCam, false);
  // The mix wasn't driven while the camera was off, so it resumes from its last wanted value until
  // the next UpdateTargets.
  SetOn(followMixCam, true);
}

// Nothing else is switched off, so the camera that was on before is still on when OnCrashEnded
// removes this one.
void CameraSystem::OnCrashStarted() { SetOn(crashCam, true); }

void CameraSystem::OnCrashEnded() { SetOn(crashCam, false); }

void CameraSystem::OnGoalEntered(const Player* player, const LevelBase* level) {
  const std::optional<RunnerFraming> runner = FramingOf(player);
  OnGoalEntered(runner ? &*runner : nullptr, WinDriverOf(level));
}

void CameraSystem::OnGoalEntered(const RunnerFraming* runner, const PlayerLevelWin* winDriver) {
  // With a runner and the curves at hand the height is written directly and its velocity cleared,
  // so the smoothing starts at rest on the right height instead of moving there from an earlier
  // goal's.
  stackTransposerVelocity_ = 0.0f;
  if (stackCam && runner && variables) {
    stackCam->body.followOffset.y = variables->camera.stackCountToFollowOffset.Evaluate(runner->goalStackHeight);
  }
  Reset(stackCam);
  // This comes before stackCam goes on, so UpdateTargets places the targets and leaves the height
  // just set alone.
  UpdateTargets(runner, winDriver);
  SetOn(stackCam, true);
}

void CameraSystem::OnLevelVehicleReached() {
  SetOn(stackCam, false);
  SetOn(playerWinEnterCam, true);
  Reset(playerWinEnterCam);
}

void CameraSystem::OnLevelVehicleStarted() {
  SetOn(playerWinEnterCam, false);
  SetOn(playerWinCam, true);
  // Marked valid so it damps in from where the view was. Its own last pose is
  // stale (the set-up reset it, so it is from an earlier level or the origin),
  // so it continues from the entry camera's pose instead.
  if (playerWinCam && playerWinEnterCam) playerWinCam->ContinueFrom(*playerWinEnterCam);
}

void CameraSystem::OnGameDone() {
  // playerWinCam being on is the only record that the ride started, so OnLevelVehicleStarted must
  // have run for the first branch.
  if (IsOn(playerWinCam)) {
    SetOn(playerWinCam, false);
    SetOn(playerWinGameDoneCam, true);
  } else {
    SetOn(stackCam, false);
    SetOn(gameDoneCam, true);
  }
}

void CameraSystem::OnBonusGoalCam() {
  SetOn(gameDoneCam, false);
  SetOn(bonusGoalIdleCam, true);
}

void CameraSystem::OnBonusGoalWalkCam() {
  SetOn(bonusGoalIdleCam, false);
  SetOn(bonusFollowCam, true);
}

void CameraSystem::OnRevive() {
  // Only the damping history goes; crashCam stays on or off as it was, and switching it off is
  // left to OnCrashEnded.
  if (followMixCam) followMixCam->InvalidatePreviousState();
  Reset(crashCam);
}

void CameraSystem::OnShopOpened() {
  SetOn(startCam, false);
  SetOn(shopCam, true);
}

// Switches startCam on whatever was on before the shop, so the pair fits only while startCam is
// the view.
void CameraSystem::OnShopClosed() {
  SetOn(shopCam, false);
  SetOn(startCam, true);
}

void CameraSystem::SetRigVisible(bool visible) { Owner().SetActive(visible); }

void CameraSystem::UpdateTargets(const Player* player, const LevelBase* level) {
  const std::optional<RunnerFraming> runner = FramingOf(player);
  UpdateTargets(runner ? &*runner : nullptr, WinDriverOf(level));
}

void CameraSystem::UpdateTargets(const RunnerFraming* runner, const PlayerLevelWin* winDriver) {
  if (runner) {
    if (followTarget) followTarget->GetTransform().SetPose(runner->position, runner->rotation);
    if (stackTarget) stackTarget->GetTransform().SetPose(runner->characterPosition, runner->rotation);
    if (variables && IsOn(followMixCam)) {
      followMixCam->SetWantedMix(
          variables->camera.stackHeightToFollowMix.Evaluate(static_cast<float>(runner->stackHeight)));
    }
    if (variables && IsOn(stackCam)) {
      float& height = stackCam->body.followOffset.y;
      const float wanted = variables->camera.stackCountToFollowOffset.Evaluate(runner->goalStackHeight);
      // height is a reference into the camera's offset, so the result takes effect there, and
      // stackTransposerVelocity_ carries the speed from frame to frame.
      height = engine::SmoothDamp(height, wanted, stackTransposerVelocity_, STACK_HEIGHT_SMOOTH_TIME,
                                  GetRuntime().GetClock().DeltaTime());
    }
  }
  if (winDriver && playerWinTarget) {
    const engine::Transform& driver = winDriver->GetTransform();
    playerWinTarget->GetTransform().SetPose(driver.Position(), driver.Rotation());
  }
}

std::optional<RunnerFraming> CameraSystem::FramingOf(const Player* player) {
  if (!player) return std::nullopt;
  return RunnerFraming::Of(*player);
}

// No level, no goal segment or no driver all end as nullptr, which leaves playerWinTarget where it
// is.
const PlayerLevelWin* CameraSystem::WinDriverOf(const LevelBase* level) {
  const SegmentGoal* goal = level ? level->GoalSegment() : nullptr;
  return goal ? goal->PlayerLevelWin() : nullptr;
}
