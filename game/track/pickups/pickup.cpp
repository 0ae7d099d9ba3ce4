/*
 * Shared ending for collected pickups: sound, removal and haptic in one call.
 */
#include "game/track/pickups/pickup.h"

#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/presentation/haptics/haptic_manager.h"

void Pickup::PlayPickupSfx() const {
  if (pickupSfx) pickupSfx->Play();
}

void Pickup::CollectAndVanish() {
  PlayPickupSfx();
  GetRuntime().Destroy(Owner());
  // Value() is read after Destroy, so this step relies on the component outliving that call.
  HapticManager::PlayHaptic(Value() < 2 ? HapticManager::HapticType::LIGHT : HapticManager::HapticType::MEDIUM);
}
