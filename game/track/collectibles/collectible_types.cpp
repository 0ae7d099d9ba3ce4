/*
 * Registers Key with the engine; another collectible needs its own Add call here.
 */
#include "game/track/collectibles/collectible_types.h"

#include "engine/scene/reflection.h"
#include "game/track/collectibles/key.h"

void RegisterCollectibleTypes() { engine::Registry().Add<Key>(); }
