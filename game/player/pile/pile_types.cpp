#include "game/player/pile/pile_types.h"

void RegisterPileTypes() {}
