/*
 * Ties a track key to the saved game, which decides whether the key may stay and counts it when
 * taken.
 */
#include "game/track/collectibles/key.h"

#include "engine/scene/runtime.h"
#include "game/app/save/save_game_manager.h"
#include "game/presentation/haptics/haptic_manager.h"

void Key::Start() {
  const SaveGameManager* save = SaveGameManager::Instance();
  if (!save || !save->CanCollectChestRoomKeys()) GetRuntime().Destroy(Owner());
}

void Key::OnPickUp(PlayerBase& /*player*/) {
  PlayPickupSfx();
  // Without a saved game the count is skipped, but the key still disappears.
  if (SaveGameManager* save = SaveGameManager::Instance()) save->ChestRoomKeyCollected();
  GetRuntime().Destroy(Owner());
  HapticManager::PlayHaptic(HapticManager::HapticType::LIGHT);
}
