#pragma once
// MeshBatch: one mesh drawn with one material at many transforms, as one
// instanced draw in the GL backend. Several batches (or mesh renderers) sharing
// mesh and material, and opaque, are drawn by the same call.
//
// Contract:
// - The batch owns its transforms: SetTransforms copies them, so the caller's
//   array may change or go as soon as the call returns.
// - They are in the batch object's space: instance i is drawn at
//   GetTransform().LocalToWorld() * Transforms()[i], read when the frame is
//   drawn (FrameStage::Render). The transforms last set show, frame after
//   frame, until they are set again; set them at any other stage.
// - The storage grows to the largest count set and is kept: setting no more
//   than Capacity() transforms never allocates (Reserve sizes it up front).
//
// Limits:
// - Nothing differs between instances but the transform; nothing is drawn
//   while the mesh or the material is missing, or with no transforms.
// - The batch is culled as a whole: all its instances are drawn while the
//   sphere holding them touches the view. A transparent batch sorts as one
//   item at that sphere's centre; its instances draw in the order given.
// - No transform may mirror (negative determinant): the faces would be culled
//   inside out (MeshRenderer shares this).

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh_asset.h"
#include "engine/render/renderable.h"

namespace engine {

class MeshBatch final : public Renderable {
 public:
  static void Describe(TypeBuilder<MeshBatch>& t);

  std::shared_ptr<MeshAsset> mesh;
  std::shared_ptr<Material> material;

  /// Replaces the transforms with a copy of these (empty: nothing is drawn).
  void SetTransforms(std::span<const Mat4> transforms);
  std::span<const Mat4> Transforms() const { return transforms_; }
  std::size_t Count() const { return transforms_.size(); }
  /// Transforms the storage holds without growing.
  std::size_t Capacity() const { return transforms_.capacity(); }
  void Reserve(std::size_t count) { transforms_.reserve(count); }

  void Collect(RenderQueue& queue) const override;

 private:
  std::vector<Mat4> transforms_;
};

}  // namespace engine
