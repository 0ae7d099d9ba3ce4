#pragma once
// The plain observable value assets. The game's own ones (game state, level
// type, stock values, ...) live with the game.

#include <string>

#include "engine/core/math.h"
#include "game/framework/core/base_value.h"

namespace PelkoBase {

class BoolValue final : public BaseValue<bool> {};
class IntValue final : public BaseValue<int> {};
class FloatValue final : public BaseValue<float> {};
class StringValue final : public BaseValue<std::string> {};
class Vector3Value final : public BaseValue<engine::Vec3> {};

}  // namespace PelkoBase
