#pragma once
// LevelWin: the root of a finish track: its spline, the win-vehicle driver on
// it, the island placed at its end and the money bills along it.
//
// On its first frame the track's end rises with the four-step goal, the island
// (the level tuning's template) is placed at the spline's last point, and over
// 2 s after a 0.5 s pause the bill pairs are laid, hidden, every
// COLLECTIBLE_DISTANCE from START_OFFSET to END_OFFSET before the end, swaying
// sideways along a wave (MAX_X, half period WAVE_LENGTH). ShowCollectibles
// sweeps the spawner marker along the track and reveals them in laying order.

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/splines/spline_computer.h"
#include "engine/tween/tween_handle.h"
#include "game/app/tuning/variables.h"
#include "game/track/goal/player_level_win.h"
#include "game/track/island/island.h"

class LevelWin final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<LevelWin>& t);

  engine::SplineComputer* Spline() const { return spline.Get(); }
  ::PlayerLevelWin* PlayerLevelWin() const { return playerLevelWin.Get(); }
  /// The island placed at the track's end, or nullptr.
  ::Island* Island() const { return island.Get(); }
  void SetIsland(::Island* value) { island = value; }

  /// Reveals the laid bills along a sweep (see the file comment); bills still
  /// being laid are laid at once first.
  void ShowCollectibles();
  /// Where the bill for distance z along the spline and sideways offset xOffset goes.
  engine::Vec3 SpawnPosition(float z, float xOffset) const;
  /// The wave's sideways offset at distance z.
  float WaveOffset(float z) const;
  /// The laid bills not yet revealed, in laying order (two per pair).
  const std::vector<engine::Ref<engine::SceneObject>>& HiddenBills() const { return collectibles; }
  /// The sweep's marker, once the reveal started.
  engine::SceneObject* SpawnerVisual() const { return spawnerVisual.Get(); }

  /// The floor off.
  void Awake() override;
  /// Starts the set-up routine.
  void Start() override;

  float pickupY = 0.5f;
  float fourStepsLastPointHeightOffset = 3.0f;
  std::vector<engine::Ref<engine::SceneObject>> geometryToMoveWhenFourSteps;
  engine::Ref<engine::SceneObject> floor;
  engine::Ref<engine::SplineComputer> spline;
  engine::Ref<::PlayerLevelWin> playerLevelWin;
  std::shared_ptr<Variables> variables;  // the level tuning's island, bill and spawner templates
  float START_OFFSET = 3.0f;
  float END_OFFSET = 5.0f;
  float COLLECTIBLE_DISTANCE = 1.0f;
  float WAVE_LENGTH = 20.0f;
  float MAX_X = 2.5f;
  float LINE_DISTANCE = 1.2f;
  float DISTRIBUTE_DURATION = 1.0f;

 private:
  engine::Routine SetUp();
  void RaiseForFourSteps();
  void PlaceIsland();
  void StartLaying();
  /// Lays the pairs up to distance t.
  void LayUpTo(float t);
  /// Moves the marker to t and reveals the pairs up to it.
  void RevealUpTo(float t);
  void ResetSweep();

  engine::Ref<::Island> island;
  std::vector<engine::Ref<engine::SceneObject>> collectibles;
  engine::Ref<engine::SceneObject> spawnerVisual;
  engine::TweenHandle layTween;
  float endZ = 0.0f;
  float lastCreationZ = 0.0f;
};
