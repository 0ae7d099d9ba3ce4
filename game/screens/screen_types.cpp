#include "game/screens/screen_types.h"

void RegisterScreenTypes() {}
