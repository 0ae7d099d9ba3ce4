#pragma once
// PumpTween: when switched on, pumps its target's scale up by `scale` and back,
// `pumps` times (a label that celebrates its value).

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"

class PumpTween final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PumpTween>& t);

  void OnEnable() override;

  engine::Ref<engine::SceneObject> target;
  float scale = 1.3f;
  float halfSeconds = 0.12f;  // one way: up or back
  int pumps = 2;
};
