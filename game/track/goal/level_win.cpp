/*
 * Builds the finish track in a fixed order and later reveals its bills. Set-up raises the end,
 * waits for the end of the frame, places the island and starts laying, so island and bills both
 * use the raised spline. Laying and revealing are two tweened sweeps that share lastCreationZ and
 * endZ, so they must not overlap, and each begins with ResetSweep. Laying appends hidden bills to
 * collectibles and revealing takes them from the front, so the vector's order links the two.
 */
#include "game/track/goal/level_win.h"

#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "game/app/config/remote_config.h"

namespace {
constexpr float LAY_DELAY = 0.5f;
constexpr float LAY_DURATION = 2.0f;
}  // namespace

void LevelWin::Describe(engine::TypeBuilder<LevelWin>& t) {
  t.Field<&LevelWin::pickupY>("pickupY");
  t.Field<&LevelWin::fourStepsLastPointHeightOffset>("fourStepsLastPointHeightOffset");
  t.Field<&LevelWin::geometryToMoveWhenFourSteps>("geometryToMoveWhenFourSteps");
  t.Field<&LevelWin::floor>("floor");
  t.Field<&LevelWin::spline>("spline");
  t.Field<&LevelWin::playerLevelWin>("playerLevelWin");
  t.Field<&LevelWin::island>("island");
  t.Field<&LevelWin::variables>("variables");
  t.Field<&LevelWin::START_OFFSET>("START_OFFSET");
  t.Field<&LevelWin::END_OFFSET>("END_OFFSET");
  t.Field<&LevelWin::COLLECTIBLE_DISTANCE>("COLLECTIBLE_DISTANCE").Range(0.01, 1000.0);
  t.Field<&LevelWin::WAVE_LENGTH>("WAVE_LENGTH").Range(0.01, 1000.0);
  t.Field<&LevelWin::MAX_X>("MAX_X");
  t.Field<&LevelWin::LINE_DISTANCE>("LINE_DISTANCE");
  t.Field<&LevelWin::DISTRIBUTE_DURATION>("DISTRIBUTE_DURATION").Range(0.0, 1000.0);
}

void LevelWin::Awake() {
  collectibles.clear();
  if (floor) floor->SetActive(false);
}

void LevelWin::Start() { engine::StartRoutine(*this, SetUp()); }

engine::Routine LevelWin::SetUp() {
  if (RemoteConfig::Of(GetRuntime()).UseFourStepsForGoal()) RaiseForFourSteps();
  co_await engine::WaitForEndOfFrame();
  PlaceIsland();
  StartLaying();
}

void LevelWin::RaiseForFourSteps() {
  const engine::Vec3 rise = engine::kUp * fourStepsLastPointHeightOffset;
  if (spline && spline->PointCount() > 0) {
    const int last = spline->PointCount() - 1;
    spline->SetPointWorldPosition(last, spline->PointWorldPosition(last) + rise);
    // The island's position and the sweep length are read from the spline later, so the curve is
    // rebuilt as soon as its last point has moved.
    spline->RebuildImmediate();
  }
  for (const engine::Ref<engine::SceneObject>& geometry : geometryToMoveWhenFourSteps) {
    if (geometry) geometry->GetTransform().Translate(rise, true);
  }
}

void LevelWin::PlaceIsland() {
  const engine::SceneObject* islandTemplate = variables ? variables->level.island.Get() : nullptr;
  if (!islandTemplate || !spline || spline->PointCount() == 0) {
    // Without an island the driver still arrives: the character lands ahead of it instead.
    engine::Log::Error("Finish track \"{}\" has no island {}; the rider lands ahead of the goal", Owner().Name(),
                       islandTemplate ? "spot (its spline has no points)" : "template in the level tuning");
    return;
  }
  const engine::Transform& track = GetTransform();
  const engine::Vec3 end = spline->PointWorldPosition(spline->PointCount() - 1);
  const ::Island* templateIsland = islandTemplate->GetComponent<::Island>();
  const engine::Transform* offset =
      templateIsland && templateIsland->spawnOffset ? &templateIsland->spawnOffset->GetTransform() : nullptr;
  // The identity rotation stands in when the template has no spawnOffset, leaving the island
  // turned like the track.
  const engine::Quat offsetRotation = offset ? offset->LocalRotation() : engine::Quat{1.0f, 0.0f, 0.0f, 0.0f};
  engine::SceneObject& placed = GetRuntime().Instantiate(
      *islandTemplate,
      {.parent = &Owner(), .worldPose = true, .position = end, .rotation = track.Rotation() * offsetRotation});
  if (offset) {
    // The offset is scaled by the placed island's own scale, so it can only be applied after
    // instantiating. An offset of (0, 0, 2) at scale 1.5 becomes (0, 0, 3), is turned into the
    // track's direction and then added to the end point.
    const engine::Vec3 shift = offset->LocalPosition() * placed.GetTransform().LocalScale();
    placed.GetTransform().SetPosition(end + track.TransformDirection(shift));
  }
  island = placed.GetComponent<::Island>();
  if (!island) engine::Log::Error("Island template \"{}\" has no Island", islandTemplate->Name());
}

void LevelWin::ResetSweep() {
  // Starts one step early because both sweeps add a step first: 3 - 1 = 2, so the first pair sits
  // at 3.
  lastCreationZ = START_OFFSET - COLLECTIBLE_DISTANCE;
  // Without a spline the default offsets give endZ = -5, below the start, so the sweep never
  // passes z = 3 and lays nothing.
  endZ = (spline ? spline->CalculateLength() : 0.0f) - END_OFFSET;
}

void LevelWin::StartLaying() {
  ResetSweep();
  layTween = engine::Tweens::Of(GetRuntime())
                 .Value(START_OFFSET, endZ, LAY_DURATION, [this](float t) { LayUpTo(t); },
                        {.delay = LAY_DELAY, .target = this});
}

void LevelWin::LayUpTo(float t) {
  const engine::SceneObject* bill = variables ? variables->level.positiveCollectible.Get() : nullptr;
  if (!bill) return;
  // Catches up on every step passed since the last update, so a long frame leaves no gap. With the
  // defaults, t = 5.5 on the first call lays pairs at 3, 4 and 5. The comparison is strict: a pair
  // exactly at t waits for a larger t.
  for (float z = lastCreationZ + COLLECTIBLE_DISTANCE; z < t; z += COLLECTIBLE_DISTANCE) {
    for (const float side : {-0.5f, 0.5f}) {
      engine::SceneObject& laid = GetRuntime().Instantiate(
          *bill,
          {.parent = &Owner(), .worldPose = true, .position = SpawnPosition(z, side * LINE_DISTANCE), .active = false});
      collectibles.emplace_back(&laid);
    }
    lastCreationZ = z;
  }
}

void LevelWin::ShowCollectibles() {
  // The reveal sweeps from the start again: the laying it would race ends first.
  engine::Tweens& tweens = engine::Tweens::Of(GetRuntime());
  // Killing with completion lays the remaining pairs up to endZ. It must precede ResetSweep: with
  // lastCreationZ already back at the start, the completing call would lay pairs a second time.
  tweens.Kill(layTween, true);
  ResetSweep();
  tweens.Value(START_OFFSET, endZ, DISTRIBUTE_DURATION, [this](float t) { RevealUpTo(t); },
               {.ease = engine::Ease::InSine, .target = this});
}

void LevelWin::RevealUpTo(float t) {
  // The marker is created on the first update and kept; without a template the bills are still
  // revealed.
  if (!spawnerVisual && variables && variables->level.winCollectibleSpawner) {
    spawnerVisual = &GetRuntime().Instantiate(*variables->level.winCollectibleSpawner, {.parent = &Owner()});
  }
  if (spawnerVisual) spawnerVisual->GetTransform().SetPosition(SpawnPosition(t, 0.0f));
  for (float z = lastCreationZ + COLLECTIBLE_DISTANCE; z < t; z += COLLECTIBLE_DISTANCE) {
    // Two entries are taken per step because LayUpTo adds two per step. The empty check covers a
    // sweep with fewer bills than steps, such as when no bill template was set.
    for (int i = 0; i < 2 && !collectibles.empty(); ++i) {
      // A bill picked up or destroyed meanwhile is skipped.
      if (engine::SceneObject* bill = collectibles.front().Get()) bill->SetActive(true);
      // The entry is removed even when its bill is gone, which keeps later pairs matched to their
      // distances.
      collectibles.erase(collectibles.begin());
    }
    lastCreationZ = z;
  }
}

float LevelWin::WaveOffset(float z) const {
  // With the defaults the offset is 0 at z = 3, 2.5 at z = 13, 0 again at z = 23 and -2.5 at z =
  // 33. WAVE_LENGTH is a divisor and must not be 0.
  return MAX_X * std::sin((z - START_OFFSET) / WAVE_LENGTH * std::numbers::pi_v<float>);
}

engine::Vec3 LevelWin::SpawnPosition(float z, float xOffset) const {
  if (!spline) return GetTransform().Position();
  const float length = spline->CalculateLength();
  // Evaluate takes a fraction of the length: z = 10 on a track of 40 samples at 0.25. A spline of
  // zero length samples its start instead of dividing by zero.
  const engine::SplineSample sample = spline->Evaluate(length > 0.0f ? z / length : 0.0);
  return sample.position + sample.up * pickupY + sample.Right() * (WaveOffset(z) + xOffset);
}
