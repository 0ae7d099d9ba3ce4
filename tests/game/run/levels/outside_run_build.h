#pragma once
// What the run mode would hand a level, for tests that build levels without
// a run: the world of the level number (the bonus world for a bonus template)
// and the tuning from Main, the level generator's seeded generator, no type.

#include "game/app/main/main.h"
#include "game/run/levels/level_bonus.h"
#include "game/run/levels/level_build.h"
#include "game/run/levels/level_generator.h"
#include "game/run/worlds/world_collection.h"

namespace level_test {

/// Call right after generator.GetLevelFab(levelNr, ...) gave `levelTemplate`.
inline LevelBuild OutsideRunBuild(const engine::SceneObject& levelTemplate, int levelNr, const Main& main,
                                  LevelGenerator& generator) {
  const WorldCollection* worlds = main.Worlds();
  const bool bonus = levelTemplate.GetComponent<LevelBonus>() != nullptr;
  LevelBuild build{.number = levelNr, .random = generator.LevelRandom()};
  if (worlds) build.world = bonus ? worlds->GetBonusWorld() : worlds->GetWorld(levelNr);
  if (const Variables* variables = main.GetVariables()) build.tuning = &variables->level;
  return build;
}

}  // namespace level_test
