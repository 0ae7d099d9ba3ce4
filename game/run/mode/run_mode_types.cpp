/*
 * Adds LevelMode to the engine's type registry.
 */
#include "game/run/mode/run_mode_types.h"

#include "engine/scene/reflection.h"
#include "game/run/mode/level_mode.h"

void RegisterRunModeTypes() { engine::Registry().Add<LevelMode>(); }
