#pragma once
// SegmentGoal: the finish segment. It holds the goal steps the runner climbs
// and, at creation, builds the finish track (with its win vehicle) at
// `levelWinSpawn` from the level tuning's list, chosen by the saved
// win-vehicle index. With the city builder on there is no finish track.

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/app/tuning/variables.h"
#include "game/track/goal/goal_floor.h"
#include "game/track/goal/level_win.h"
#include "game/track/goal/player_level_win.h"

class SegmentGoal final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SegmentGoal>& t);

  /// Builds the finish track (see the file comment). An empty finish-track
  /// list or missing tuning is logged and leaves the goal without one.
  void Awake() override;

  /// The runner's spot, in this segment's local space, while it climbs to
  /// outfit index x: between step floor(x) and the next step (past the last
  /// step: toward one unit before the finish track, at the last step's height).
  /// The segment's own origin when there are no steps.
  engine::Vec3 GetSpotFromNormalizedSteps(float x) const;
  /// The finish track's position in this segment's local space; the spawn
  /// point's (or the origin) without a finish track.
  engine::Vec3 GetHelicopterLocalPosition() const;

  /// The instantiated finish track's component, or nullptr.
  ::LevelWin* LevelWin() const;
  /// The finish track's win-vehicle driver, or nullptr (always without a finish track).
  ::PlayerLevelWin* PlayerLevelWin() const;
  /// The instantiated finish track's root, or nullptr.
  engine::SceneObject* FinishTrack() const { return finishTrack.Get(); }

  engine::Ref<engine::SceneObject> levelWinSpawn;  // none: a goal without a finish track
  std::vector<engine::Ref<GoalFloor>> steps;       // in climbing order
  std::shared_ptr<Variables> variables;

 private:
  engine::Vec3 StepLocalPosition(int index) const;

  engine::Ref<engine::SceneObject> finishTrack;
};
