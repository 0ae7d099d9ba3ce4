#pragma once
// The bot's answer on the end-of-level collectible step: with videos accepted
// the claim while it is pressable, else "NO THANKS"; "CONTINUE" when the bar
// did not fill; nothing while the bar fills or a claimed video runs.

#include "engine/ui/button.h"

class GameDoneCollectibles;

engine::Button* ChooseOnCollectibles(const GameDoneCollectibles& step, bool videos);
