/*
 * Adds the runner, its components, the track objects it meets and the character skin to the
 * engine's type registry. Nothing is registered until RegisterPlayerTypes is called.
 */
#include "game/player/player_types.h"

#include "engine/scene/reflection.h"
#include "game/meta/items/character_skin.h"
#include "game/player/player.h"
#include "game/player/player_contacts.h"
#include "game/player/player_jumps.h"
#include "game/player/player_money.h"
#include "game/player/player_outfit.h"
#include "game/player/player_steering.h"
#include "game/track/bonus/bonus_start_gate.h"
#include "game/track/goal/goal.h"
#include "game/track/obstacles/enemy.h"
#include "game/track/obstacles/island_jump.h"
#include "game/track/obstacles/jump_pad.h"
#include "game/track/pickups/pickup.h"
#include "game/track/stocks/gate.h"
#include "game/track/taxes/tax_gate.h"

void RegisterPlayerTypes() {
  // The reference is needed: plain `auto` would ask for a separate registry object instead of
  // adding to the one Registry() returns.
  auto& registry = engine::Registry();
  registry.Add<Player>();
  registry.Add<PlayerSteering>();
  registry.Add<PlayerMoney>();
  registry.Add<PlayerContacts>();
  registry.Add<PlayerJumps>();
  registry.Add<PlayerOutfit>();
  registry.Add<Pickup>();
  registry.Add<Enemy>();
  registry.Add<JumpPad>();
  registry.Add<IslandJump>();
  registry.Add<TaxGate>();
  registry.Add<BonusStartGate>();
  registry.Add<Goal>();
  registry.Add<Gate>();
  registry.Add<CharacterSkin>();
}
