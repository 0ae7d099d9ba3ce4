/*
 * Records the hand-over to the win vehicle and logs it.
 */
#include "game/track/goal/player_level_win.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

void PlayerLevelWin::Describe(engine::TypeBuilder<PlayerLevelWin>&) {}

// Until this runs OutfitIndex returns 0, so only IsActivated tells "not started" from tier 0.
void PlayerLevelWin::Activate(int outfitIndex) {
  outfitIndex_ = outfitIndex;
  activated_ = true;
  engine::Log::Info("Win vehicle \"{}\" activated with outfit {}", Owner().Name(), outfitIndex);
}
