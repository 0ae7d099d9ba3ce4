/*
 * Hands each authored pair to the world, which logs and skips layers outside 0..31.
 */
#include "engine/physics/physics_layer_settings.h"

#include "engine/physics/physics_world.h"

namespace engine {

void PhysicsLayerSettings::ApplyTo(PhysicsWorld& world) const {
  for (const LayerPair& pair : ignoredPairs) world.IgnoreLayerCollision(pair.a, pair.b, true);
}

}  // namespace engine
