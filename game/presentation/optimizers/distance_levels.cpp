/*
 * Picks a level from the distance between the active camera and the object, and passes level
 * changes on to the outline. Start builds the outline's settings once; LateUpdate then measures
 * each time it runs.
 */
#include "game/presentation/optimizers/distance_levels.h"

#include <glm/geometric.hpp>

#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Optimizers {

void DistanceLevels::Describe(engine::TypeBuilder<DistanceLevels>& t) {
  t.Field<&DistanceLevels::distances>("distances");
  t.Field<&DistanceLevels::outline>("outline");
}

int DistanceLevels::LevelFor(std::span<const float> bounds, float distance) {
  int found = 0;
  while (found < static_cast<int>(bounds.size()) && distance >= bounds[static_cast<std::size_t>(found)]) ++found;
  return found;
}

void DistanceLevels::Start() {
  if (!outline.empty()) outlineLevels = OutlineLevels::Make(Owner(), outline);
}

void DistanceLevels::LateUpdate() {
  const engine::Camera* camera = engine::Camera::Active(GetRuntime());
  if (!camera) return;
  const float distance = glm::distance(camera->GetTransform().Position(), GetTransform().Position());
  const int now = LevelFor(distances, distance);
  if (now == level) return;
  level = now;
  if (outlineLevels) outlineLevels->Apply(level);
}

}  // namespace Optimizers
