#pragma once
// UpdateMethod: how the money pile follows a change of the carried money.

#include <cstdint>

#include "engine/scene/reflection.h"

enum class UpdateMethod : std::int32_t {
  Normal = 0,   // bills are added or removed one at a time
  Fast = 1,     // the same, quicker
  Instant = 2,  // the pile is restacked at once
};

template <>
struct engine::EnumNames<UpdateMethod> {
  static EnumInfo Make() { return {{{"Normal", 0}, {"Fast", 1}, {"Instant", 2}}}; }
};
