#include "game/presentation/presentation_types.h"

void RegisterPresentationTypes() {}
