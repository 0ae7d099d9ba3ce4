#include "game/run/levels/level_types.h"

#include "engine/scene/reflection.h"
#include "game/run/levels/level_generator.h"
#include "game/run/levels/level_overrides.h"

void RegisterLevelTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<LevelGenerator>();
  registry.Add<FixedLevelOverride>();
  registry.Add<SegmentOverride>();
  registry.Add<RandomLevelOverrides>();
}
