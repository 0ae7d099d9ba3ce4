#include "game/player/character/character_types.h"

void RegisterCharacterTypes() {}
