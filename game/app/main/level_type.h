#pragma once
// LevelType: the kind of level being played.

#include <cstdint>

#include "engine/scene/reflection.h"

enum class LevelType : std::int32_t {
  Normal = 0,
  Bonus = 1,
};

template <>
struct engine::EnumNames<LevelType> {
  static EnumInfo Make() { return {{{"Normal", 0}, {"Bonus", 1}}}; }
};
