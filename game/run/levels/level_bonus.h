#pragma once
// LevelBonus: an authored level whose presence makes the level a bonus level
// (the bonus world, no choice gate, no city-builder goal swap).

#include "engine/scene/reflection.h"
#include "game/run/levels/level.h"

class LevelBonus final : public Level {
 public:
  static void Describe(engine::TypeBuilder<LevelBonus>& t);
};
