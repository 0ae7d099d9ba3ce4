/*
 * Adds the island's item instance component to the engine's type registry.
 */
#include "game/meta/island/island_item_types.h"

#include "engine/scene/reflection.h"
#include "game/meta/island/buyable_item_instance.h"

void RegisterIslandItemTypes() { engine::Registry().Add<BuyableItemInstance>(); }
