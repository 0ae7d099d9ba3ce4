/*
 * Adds the runner behaviours and the bonus goal components to the engine's shared type registry;
 * content that names one of them needs this to have run first.
 */
#include "game/player/behaviours/behaviour_types.h"

#include "engine/scene/reflection.h"
#include "game/player/behaviours/player_behaviour_bonus.h"
#include "game/player/behaviours/player_behaviour_standard.h"
#include "game/track/bonus/bonus_goal.h"
#include "game/track/bonus/bonus_level_win.h"

void RegisterBehaviourTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<PlayerBehaviourStandard>();
  registry.Add<PlayerBehaviourBonus>();
  registry.Add<BonusGoal>();
  registry.Add<BonusLevelWin>();
}
