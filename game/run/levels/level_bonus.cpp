/*
 * Registers Level as the reflected base and adds no fields.
 */
#include "game/run/levels/level_bonus.h"

void LevelBonus::Describe(engine::TypeBuilder<LevelBonus>& t) { t.Base<Level>(); }
