#pragma once
// IslandPlatform: the platform of an island segment, drawn in its world's island material.

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/run/worlds/world_data.h"

class IslandPlatform final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<IslandPlatform>& t);

  /// Every renderer takes the world's island material; nothing changes when the world has none.
  void Init(const WorldData& data);

  std::vector<engine::Ref<engine::MeshRenderer>> renderers;
};
