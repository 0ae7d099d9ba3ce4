#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"

class TuningCheck;

struct LevelVars {
  static void Describe(engine::TypeBuilder<LevelVars>& t) {
    t.Field<&LevelVars::connection>("connection");
    t.Field<&LevelVars::island>("island");
    t.Field<&LevelVars::positiveCollectible>("positiveCollectible");
    t.Field<&LevelVars::fxHelicopterEnter>("fxHelicopterEnter");
    t.Field<&LevelVars::winCollectibleSpawner>("winCollectibleSpawner");
    t.Field<&LevelVars::levelWins>("levelWins");
  }
  void Validate(TuningCheck& check);

  /// The finish track for a saved win-vehicle index, wrapped into the list (a
  /// negative index counts back from the end); none when the list is empty.
  engine::Ref<engine::SceneObject> LevelWinAt(int index) const;

  engine::Ref<engine::SceneObject> connection;  // piece between chained segments
  engine::Ref<engine::SceneObject> island;
  engine::Ref<engine::SceneObject> positiveCollectible;
  engine::Ref<engine::SceneObject> fxHelicopterEnter;
  engine::Ref<engine::SceneObject> winCollectibleSpawner;
  std::vector<engine::Ref<engine::SceneObject>> levelWins;  // finish tracks with their win vehicles
};
