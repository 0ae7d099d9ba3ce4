#include "game/track/pickups/pickup.h"

#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

void Pickup::PlayPickupSfx() const {
  if (pickupSfx) pickupSfx->Play();
}

void Pickup::PlayHaptic(HapticType type) const { Haptics::Of(GetRuntime()).Play(type); }

void Pickup::CollectAndVanish() {
  PlayPickupSfx();
  GetRuntime().Destroy(Owner());
  PlayHaptic(Value() < 2 ? HapticType::LIGHT : HapticType::MEDIUM);
}
