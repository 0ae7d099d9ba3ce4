/*
 * Adds the root asset type and the type of each of its groups to the engine's registry; a new
 * group in Variables needs its own line here.
 */
#include "game/app/tuning/tuning_types.h"

#include "engine/scene/reflection.h"
#include "game/app/tuning/variables.h"

void RegisterTuningTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<Variables>();
  registry.Add<InputVars>();
  registry.Add<PlayerVars>();
  registry.Add<MoneyStackVars>();
  registry.Add<MoneyBagVars>();
  registry.Add<LevelVars>();
  registry.Add<BoardVars>();
  registry.Add<CameraVars>();
  registry.Add<UpgradeVars>();
  registry.Add<BonusVars>();
  registry.Add<MetaVars>();
}
