#pragma once
// A trigger box on a physics layer: what the runner and the bot meet on the track.

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/scene/runtime.h"

namespace player_test {

/// A trigger box of `size` (full edges) on `layer` at `position`; under `parent` when one is given.
inline engine::SceneObject& MakeTriggerBox(engine::Runtime& runtime, int layer, engine::Vec3 position,
                                           engine::Vec3 size = engine::Vec3(1.0f),
                                           engine::SceneObject* parent = nullptr, const std::string& name = "trigger") {
  engine::SceneObject& object = parent ? runtime.CreateChild(*parent, name) : runtime.CreateObject(name);
  object.SetLayer(layer);
  object.GetTransform().SetPosition(position);
  engine::BoxCollider& box = object.AddComponent<engine::BoxCollider>();
  box.SetSize(size);
  box.SetTrigger(true);
  return object;
}

}  // namespace player_test
