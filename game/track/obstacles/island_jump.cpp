/*
 * Measures the jump when asked, so moving the marker changes it.
 */
#include "game/track/obstacles/island_jump.h"

float IslandJump::JumpDistance() const {
  const engine::SceneObject* marker = jumpEndMarker.Get();
  return marker ? marker->GetTransform().LocalPosition().z : jumpDistance;
}
