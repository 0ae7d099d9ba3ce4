/*
 * Registers the key, the pickups, the money bag and the multiplier with the engine's type registry
 * in one call; a new collectible type needs its own Add here before content can name it.
 */
#include "game/track/collectibles/collectible_types.h"

#include "engine/scene/reflection.h"
#include "game/track/collectibles/key.h"
#include "game/track/pickups/money_bag.h"
#include "game/track/pickups/money_pickup.h"
#include "game/track/pickups/multiplier.h"
#include "game/track/pickups/negative_pickup.h"
#include "game/track/pickups/pickup_other.h"
#include "game/track/pickups/pickup_rv.h"

void RegisterCollectibleTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<Key>();
  registry.Add<PickupOther>();
  registry.Add<MoneyPickup>();
  registry.Add<NegativePickup>();
  registry.Add<PickupRV>();
  registry.Add<MoneyBag>();
  registry.Add<Multiplier>();
}
