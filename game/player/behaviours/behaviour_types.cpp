#include "game/player/behaviours/behaviour_types.h"

void RegisterBehaviourTypes() {}
