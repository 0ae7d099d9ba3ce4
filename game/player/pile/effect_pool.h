#pragma once
// EffectPool: copies of one effect template, spawned into the world and
// reused once they have switched themselves off (MoneyEffect does), so a
// steady stream of bill effects creates no objects after its first seconds.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

class EffectPool {
 public:
  /// Places a free copy of the template at the world pose and switches it on;
  /// a new copy only when every copy is still playing. Nothing without a template.
  void Spawn(engine::Runtime& runtime, const engine::Ref<engine::SceneObject>& effect, engine::Vec3 position,
             engine::Quat rotation);
  /// Copies made so far (those destroyed since not counted).
  int Size() const;

 private:
  engine::Ref<engine::SceneObject> source;
  std::vector<engine::Ref<engine::SceneObject>> copies;
};
