#include "game/run/mode/run_mode_types.h"

void RegisterRunModeTypes() {}
