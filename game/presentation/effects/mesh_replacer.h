#pragma once
// MeshReplacer: on its first frame, while the remote switch FluffyMoney is on,
// gives the mesh renderer or mesh batch on its object the variant `mesh`; with
// the switch off the authored mesh stays. Meant for the money models.

#include <memory>

#include "engine/render/mesh_asset.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class MeshReplacer final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<MeshReplacer>& t);

  std::shared_ptr<engine::MeshAsset> mesh;  // the variant

  void Start() override;
};
