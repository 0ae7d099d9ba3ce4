#pragma once
// MeshRenderer: draws a mesh asset with a material at its object's transform.
// Nothing is drawn while either is missing.

#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh_asset.h"
#include "engine/render/renderable.h"

namespace engine {

class MeshRenderer final : public Renderable {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& t);

  std::shared_ptr<MeshAsset> mesh;
  std::shared_ptr<Material> material;

  void Collect(RenderQueue& queue) const override;
};

}  // namespace engine
