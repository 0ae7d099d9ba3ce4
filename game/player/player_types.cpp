#include "game/player/player_types.h"

void RegisterPlayerTypes() {}
