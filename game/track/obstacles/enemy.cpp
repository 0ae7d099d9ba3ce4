/*
 * Turns the enemy on contact, keeping world up as its up direction.
 */
#include "game/track/obstacles/enemy.h"

#include <glm/geometric.hpp>

#include "engine/scene/scene_object.h"

void Enemy::Triggered(engine::Vec3 wantedLookDir) {
  // Normalizing a zero vector would divide by zero and spoil the rotation.
  if (glm::dot(wantedLookDir, wantedLookDir) <= 0.0f) return;
  Owner().GetTransform().SetRotation(engine::LookRotation(glm::normalize(wantedLookDir), engine::kUp));
}
