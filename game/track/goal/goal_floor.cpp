/*
 * Reads the standing point from the transforms at each call, so a moved step reports its new
 * place.
 */
#include "game/track/goal/goal_floor.h"

#include "engine/scene/transform.h"

void GoalFloor::Describe(engine::TypeBuilder<GoalFloor>& t) { t.Field<&GoalFloor::baseTransform>("baseTransform"); }

engine::Vec3 GoalFloor::FloorPosition() const {
  return baseTransform ? baseTransform->GetTransform().Position() : GetTransform().Position();
}
