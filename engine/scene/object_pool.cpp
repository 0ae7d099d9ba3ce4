/*
 * Spawn searches copies_ in order for one that is switched off and grows the pool by one copy only
 * when there is none.
 */
#include "engine/scene/object_pool.h"

#include <algorithm>

#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {

SceneObject* ObjectPool::Spawn(Runtime& runtime, const Ref<SceneObject>& original, Vec3 position, Quat rotation,
                               const std::function<void(SceneObject&)>& onCreated) {
  const SceneObject* from = original.Get();
  if (!from) return nullptr;
  if (from != source_.Get()) {
    copies_.clear();
    source_ = original;
  }
  // Destroyed copies go first, so the loop below can use copy.Get() without a null test.
  std::erase_if(copies_, [](const Ref<SceneObject>& copy) { return !copy; });
  for (const Ref<SceneObject>& copy : copies_) {
    SceneObject* object = copy.Get();
    if (object->ActiveSelf()) continue;
    // The pose is set before activation, so OnEnable already sees the new place.
    object->GetTransform().SetPose(position, rotation);
    object->SetActive(true);
    return object;
  }
  SceneObject& spawned = runtime.Instantiate(*from, {.worldPose = true, .position = position, .rotation = rotation});
  if (onCreated) onCreated(spawned);
  copies_.emplace_back(&spawned);
  return &spawned;
}

int ObjectPool::Size() const {
  return static_cast<int>(std::count_if(copies_.begin(), copies_.end(), [](const auto& copy) { return bool(copy); }));
}

}  // namespace engine
