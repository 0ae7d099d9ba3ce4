#pragma once

#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"

struct BonusVars {
  static void Describe(engine::TypeBuilder<BonusVars>& t) { t.Field<&BonusVars::behaviourTemplate>("template"); }

  engine::Ref<engine::SceneObject> behaviourTemplate;  // content: "template"; the runner behaviour of a bonus level
};
