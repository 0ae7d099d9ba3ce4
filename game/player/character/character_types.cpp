/*
 * Adds the character components and assets to the engine's type registry in one call. It has to
 * run before content that names these types is loaded, and a new character type needs its own line
 * here.
 */
#include "game/player/character/character_types.h"

#include "engine/scene/reflection.h"
#include "game/player/character/blink_fx.h"
#include "game/player/character/character.h"
#include "game/player/character/earnings_level_data.h"
#include "game/player/character/outfit.h"
#include "game/player/character/player_colors.h"
#include "game/player/character/player_smb.h"

void RegisterCharacterTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<Character>();
  registry.Add<Outfit>();
  registry.Add<EarningsLevelData>();
  registry.Add<PlayerColors>();
  registry.Add<BlinkFx>();
  registry.Add<PlayerSMB>();
}
