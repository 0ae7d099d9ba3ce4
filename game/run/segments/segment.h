#pragma once
// Segment: one piece of track (a spline the runner follows, a floor extruded
// along it and the track objects on it). Levels chain segments end to end.
//
// A segment can be built mirrored (left and right swapped) once, before its
// set-up; it never goes back. Set-up (Init) picks variants, applies the world
// filters and the world's track material and calls the segment's listeners.

#include <memory>

#include "engine/core/ref.h"
#include "engine/render/mesh_asset.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_mesh.h"
#include "game/framework/utils/seeded_random.h"
#include "game/run/worlds/world_data.h"

class Segment final : public engine::Component {
 public:
  /// How much higher the first point must lie than the last to count as a slope down.
  static constexpr float DOWNWARD_SLOPE_HEIGHT = 2.0f;

  static void Describe(engine::TypeBuilder<Segment>& t);

  engine::SplineComputer* Spline() const { return spline.Get(); }
  bool IsMirrored() const { return isMirrored; }

  /// Set-up by the level, in chain order. world none: the floor keeps its
  /// material and every world filter switches its object off. random none: the
  /// variant holders keep their authored choice.
  void Init(const WorldData* world, PelkoBase::SeededRandom* random);
  /// Swaps left and right: spline points, direct children (but the floor's and
  /// the spline's objects), tracer offsets and the offsets of the other spline meshes.
  void Mirror();
  /// Mirror() of every variant holder under the segment.
  void MirrorVariations();
  /// Deactivates the segment's plain checkpoint, unless the segment also holds a crash checkpoint.
  void HideCheckpoint();
  /// True when the spline's first point lies more than DOWNWARD_SLOPE_HEIGHT above its last (world y).
  bool HasDownWardSlope() const;
  /// Rebuilds the spline at once and the floor on it, the floor's first piece
  /// being `floorMesh` again.
  void RebuildImmediate();

  /// Builds the floor on its piece, so that the segment shows its floor, and its
  /// floor collider stands, before the level rebuilds it.
  void Awake() override;

  engine::Ref<engine::SplineComputer> spline;
  engine::Ref<engine::SplineMesh> floor;
  std::shared_ptr<engine::MeshAsset> floorMesh;  // the floor's cross-section piece
  bool isMirrored = false;

 private:
  void ApplyFloorMesh();
};
