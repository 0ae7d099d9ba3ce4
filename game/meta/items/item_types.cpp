/*
 * Adds the catalogue and its item type to the engine's type registry.
 */
#include "game/meta/items/item_types.h"

#include "engine/scene/reflection.h"
#include "game/meta/items/buyable_item.h"
#include "game/meta/items/meta_data.h"

void RegisterItemTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<MetaData>();
  registry.Add<BuyableItem>();
}
