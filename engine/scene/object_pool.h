#pragma once
// ObjectPool: copies of one template (or live object) placed in the world on
// demand and reused once they have switched themselves off, so that a steady
// stream of short-lived things (effects, floating texts, pickups) creates no
// objects once the pool has grown to the most that are ever on at once.
//
// A copy is free when its own active flag is off: whatever it is (a routine, a
// component at the end of its effect) deactivates its object instead of
// destroying it. Copies destroyed anyway are dropped from the pool.

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Runtime;
class SceneObject;

class ObjectPool {
 public:
  /// Places a free copy of original at the world pose and switches it on; a
  /// new copy (a root of the active scene, onCreated called once for it) only
  /// when every copy is on. A different original than before empties the pool
  /// first (the old copies stay in the scene, no longer reused). nullptr
  /// without an original.
  SceneObject* Spawn(Runtime& runtime, const Ref<SceneObject>& original, Vec3 position, Quat rotation,
                     const std::function<void(SceneObject&)>& onCreated = {});
  /// Live copies, on or off.
  int Size() const;

 private:
  Ref<SceneObject> source_;
  std::vector<Ref<SceneObject>> copies_;
};

}  // namespace engine
