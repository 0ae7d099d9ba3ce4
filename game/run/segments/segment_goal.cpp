/*
 * Builds the finish track once at creation, then answers position queries against it and the goal
 * steps. Awake alone sets the track; where it returns early, the component getters give null and
 * the position getter falls back to the spawn point or the origin. Positions are returned in the
 * segment's local space.
 */
#include "game/run/segments/segment_goal.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"
#include "game/app/config/remote_config.h"
#include "game/app/save/save_game_manager.h"

void SegmentGoal::Describe(engine::TypeBuilder<SegmentGoal>& t) {
  t.Field<&SegmentGoal::levelWinSpawn>("levelWinSpawn");
  t.Field<&SegmentGoal::steps>("steps");
  t.Field<&SegmentGoal::variables>("variables");
}

void SegmentGoal::Awake() {
  if (!levelWinSpawn) return;
  const RemoteConfig* config = RemoteConfig::Instance();
  if (config && config->UseCityBuilder()) return;
  if (!variables) {
    engine::Log::Error("Goal segment \"{}\" has no tuning variables to take its finish track from", Owner().Name());
    return;
  }
  const SaveGameManager* save = SaveGameManager::Instance();
  const engine::Ref<engine::SceneObject> track = variables->level.LevelWinAt(save ? save->WinVehicleIndex() : 0);
  if (!track) {
    engine::Log::Error("Goal segment \"{}\": the level tuning lists no finish track", Owner().Name());
    return;
  }
  const engine::Transform& spawn = levelWinSpawn->GetTransform();
  // Parenting to the segment makes the track's own local position segment-local, which
  // GetHelicopterLocalPosition relies on when it returns it unconverted.
  finishTrack = &GetRuntime().Instantiate(
      *track, {.parent = &Owner(), .worldPose = true, .position = spawn.Position(), .rotation = spawn.Rotation()});
}

::LevelWin* SegmentGoal::LevelWin() const { return finishTrack ? finishTrack->GetComponent<::LevelWin>() : nullptr; }

::PlayerLevelWin* SegmentGoal::PlayerLevelWin() const {
  const ::LevelWin* levelWin = LevelWin();
  return levelWin ? levelWin->PlayerLevelWin() : nullptr;
}

engine::Vec3 SegmentGoal::GetHelicopterLocalPosition() const {
  if (finishTrack) return finishTrack->GetTransform().LocalPosition();
  if (levelWinSpawn) return GetTransform().InverseTransformPoint(levelWinSpawn->GetTransform().Position());
  return engine::Vec3{0.0f};
}

engine::Vec3 SegmentGoal::StepLocalPosition(int index) const {
  const GoalFloor* step = steps[static_cast<std::size_t>(index)].Get();
  return step ? GetTransform().InverseTransformPoint(step->FloorPosition()) : engine::Vec3{0.0f};
}

engine::Vec3 SegmentGoal::GetSpotFromNormalizedSteps(float x) const {
  if (steps.empty()) return engine::Vec3{0.0f};
  // NaN would pass through floor and clamp, and converting it to int is undefined, so it counts as
  // 0.
  if (std::isnan(x)) x = 0.0f;
  const int last = static_cast<int>(steps.size()) - 1;
  // Below the first step the spot stays on it instead of reading before the list.
  const int i = static_cast<int>(std::clamp(std::floor(x), 0.0f, static_cast<float>(last)));
  const engine::Vec3 p = StepLocalPosition(i);
  // With three steps, x = 1.25 gives i = 1 and t = 0.25, a quarter of the way from the second step
  // to the third. x = 7 gives i = 2 and t = 1, the point before the track.
  engine::Vec3 q = i < last ? StepLocalPosition(i + 1) : GetHelicopterLocalPosition() - engine::Vec3{0.0f, 0.0f, 1.0f};
  // The height stays that of step i, so it changes only when x reaches the next whole number.
  q.y = p.y;
  const float t = std::clamp(x - static_cast<float>(i), 0.0f, 1.0f);
  return p + (q - p) * t;
}
