/*
 * Queues each child's object for destruction through the runtime; because removal is deferred, the
 * child list can be walked directly.
 */
#include "game/framework/utils/extensions/transform_extensions.h"

#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

namespace Utils::Extensions::TransformExtensions {

void DestroyChildren(engine::Transform& transform) {
  engine::SceneObject& object = transform.Owner();
  for (const auto& child : object.Children()) object.GetRuntime().Destroy(*child);
}

}  // namespace Utils::Extensions::TransformExtensions
