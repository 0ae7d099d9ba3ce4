#pragma once
// SplineMesh: a mesh built along a spline (floors, rails) as CPU data, in the
// local space of the SplineMesh's own object.
//
// Each channel lays mesh pieces end to end along the whole spline. A piece is
// bent along the spline: its local z, from its lowest to its highest vertex,
// runs along the spline; x goes to the spline's right and y along its up, both
// times the spline's size there and the channel's scale. The pieces are
// stretched or squeezed along the spline so that they cover it exactly. The
// offset shifts everything: x right, y up, z along the spline (world units).
//
// The mesh is rebuilt after the spline was rebuilt, the object moved, or the
// channels, offset or spline changed: when read, and in FrameStage::Animation
// (Splines) while enabled and active. Each build is given to a MeshCollider on
// the same object, if there is one.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/splines/mesh_data.h"

namespace engine {

class SplineComputer;

struct SplineMeshChannel {
  static constexpr int MAX_PIECES = 10000;

  /// The pieces, used in turn: piece k is meshes[k % size].
  std::vector<std::shared_ptr<const MeshData>> meshes;
  /// Pieces to lay; 0 lays as many as fit the spline at the pieces' own lengths.
  int count = 0;
  /// Scale of the pieces across the spline (x) and up (y).
  Vec2 scale{1.0f};

  static void Describe(TypeBuilder<SplineMeshChannel>& t) {
    t.Field<&SplineMeshChannel::meshes>("meshes");
    t.Field<&SplineMeshChannel::count>("count").Range(0, MAX_PIECES);
    t.Field<&SplineMeshChannel::scale>("scale");
  }
};

class SplineMesh final : public Component {
 public:
  static void Describe(TypeBuilder<SplineMesh>& t);

  SplineComputer* Spline() const { return spline_.Get(); }
  void SetSpline(SplineComputer* spline);
  Vec3 Offset() const { return offset_; }
  void SetOffset(Vec3 offset);

  int ChannelCount() const { return static_cast<int>(channels_.size()); }
  /// A channel; an index out of range is logged and answered with an empty channel.
  const SplineMeshChannel& GetChannel(int index) const;
  /// Replaces a channel; an index out of range is logged and ignored.
  void SetChannel(int index, SplineMeshChannel channel);
  void AddChannel(SplineMeshChannel channel);

  /// The mesh of every channel in this object's local space; empty without a
  /// spline or with a spline of no length. Valid until the next change.
  const MeshData& Mesh() const;
  /// Bumped by every build of the mesh; reading it brings the mesh up to date.
  std::uint64_t MeshVersion() const;
  /// Marks the mesh stale; it is rebuilt when next read.
  void Rebuild() { dirty_ = true; }
  void RebuildImmediate();

  /// Takes the spline on the same object when none is set.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Splines;

  void EnsureBuilt() const;
  void Build() const;
  void FeedCollider() const;

  Ref<SplineComputer> spline_;
  Vec3 offset_{0.0f};
  std::vector<SplineMeshChannel> channels_;

  mutable MeshData mesh_;
  mutable bool dirty_ = true;
  mutable const SplineComputer* builtOn_ = nullptr;
  mutable std::uint64_t builtSplineVersion_ = 0;
  mutable std::uint64_t builtTransformVersion_ = 0;
  mutable std::uint64_t meshVersion_ = 0;
};

}  // namespace engine
