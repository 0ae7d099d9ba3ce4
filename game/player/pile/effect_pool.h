#pragma once
// EffectPool: copies of one bill effect (engine::ObjectPool), each told at its
// making that it is pooled, so that its MoneyEffect switches it off instead of
// destroying it: a steady stream of bill effects creates no objects after its
// first seconds.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

class EffectPool {
 public:
  /// Places a free copy of the template at the world pose and switches it on;
  /// a new copy only when every copy is still playing. Nothing without a template.
  void Spawn(engine::Runtime& runtime, const engine::Ref<engine::SceneObject>& effect, engine::Vec3 position,
             engine::Quat rotation);
  /// Copies made so far (those destroyed since not counted).
  int Size() const { return pool.Size(); }

 private:
  engine::ObjectPool pool;
};
