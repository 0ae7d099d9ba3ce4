/*
 * Measures the jump in the space of the marker's parent, not in world space.
 */
#include "game/track/obstacles/island_jump.h"

float IslandJump::JumpDistance() const {
  const engine::SceneObject* marker = end.Get();
  return marker ? marker->GetTransform().LocalPosition().z : 0.0f;
}
