#pragma once
// SplineMeshRenderer: draws the mesh that the SplineMesh on the same object
// builds along its spline (track floors, rails, kerbs) with a material.
// Nothing is drawn without a SplineMesh, a material or a built mesh.

#include <cstdint>
#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_asset.h"
#include "engine/render/renderable.h"
#include "engine/scene/reflection.h"
#include "engine/splines/mesh_data.h"
#include "engine/splines/spline_mesh.h"

class SplineMeshRenderer final : public engine::Renderable {
 public:
  static void Describe(engine::TypeBuilder<SplineMeshRenderer>& t);

  /// A mesh asset's geometry as a piece a SplineMesh can lay.
  static std::shared_ptr<const engine::MeshData> PieceOf(const engine::MeshAsset& asset);

  /// Lays `piece`, when given, as the first piece of the SplineMesh's first channel.
  void Awake() override;
  void Collect(engine::RenderQueue& queue) const override;

  std::shared_ptr<engine::Material> material;
  std::shared_ptr<engine::MeshAsset> piece;  // optional: the cross-section to extrude

 private:
  mutable std::shared_ptr<engine::Mesh> drawn_;
  mutable std::uint64_t drawnVersion_ = 0;
};

/// Makes `piece` the first piece of the first channel of `mesh` (adding the
/// channel when there is none), the channel's other pieces kept.
void SetFirstPiece(engine::SplineMesh& mesh, std::shared_ptr<const engine::MeshData> piece);
