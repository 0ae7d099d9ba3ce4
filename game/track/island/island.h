#pragma once
// Island: the island at the end of the track. For now it only marks where the
// runner is put when the win vehicle arrives and how the finish places it.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"

class Island final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Island>& t);

  engine::Ref<engine::SceneObject> spawnOffset;  // how the finish orients and shifts the island
  engine::Ref<engine::SceneObject> playerSpawn;  // where the runner stands on arrival
};
