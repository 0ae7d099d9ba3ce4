#pragma once
// GoalFloor: one goal step the runner climbs at the finish.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"

class GoalFloor final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GoalFloor>& t);

  /// World position of `baseTransform`; the step's own position without one.
  engine::Vec3 FloorPosition() const;

  engine::Ref<engine::SceneObject> baseTransform;  // where the runner stands on the step
};
