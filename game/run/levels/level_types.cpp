/*
 * Hands the generator asset, its override records and the level components to the engine's type
 * registry.
 */
#include "game/run/levels/level_types.h"

#include "engine/scene/reflection.h"
#include "game/run/levels/level.h"
#include "game/run/levels/level_base.h"
#include "game/run/levels/level_bonus.h"
#include "game/run/levels/level_generator.h"
#include "game/run/levels/level_overrides.h"
#include "game/run/levels/level_random.h"

void RegisterLevelTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<LevelGenerator>();
  registry.Add<FixedLevelOverride>();
  registry.Add<SegmentOverride>();
  registry.Add<RandomLevelOverrides>();
  // LevelRandom names LevelBase as its base in Describe, so the base is registered as well.
  registry.Add<LevelBase>();
  registry.Add<Level>();
  registry.Add<LevelBonus>();
  registry.Add<LevelRandom>();
}
