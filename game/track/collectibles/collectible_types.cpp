#include "game/track/collectibles/collectible_types.h"

void RegisterCollectibleTypes() {}
