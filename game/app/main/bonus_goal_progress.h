#pragma once
// BonusGoalProgress: the steps of a bonus level's finish, in the order they run.

#include <cstdint>

#include "engine/scene/reflection.h"

enum class BonusGoalProgress : std::int32_t {
  Start = 0,
  Overview = 1,  // bonus multiplier screen
  TapTime = 2,   // bonus goal
  Walk = 3,      // tap-timing game
  End = 4,       // bonus runner
};

template <>
struct engine::EnumNames<BonusGoalProgress> {
  static EnumInfo Make() { return {{{"Start", 0}, {"Overview", 1}, {"TapTime", 2}, {"Walk", 3}, {"End", 4}}}; }
};
