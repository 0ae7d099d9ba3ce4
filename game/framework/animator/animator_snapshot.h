#pragma once
// AnimatorSnapshot: an animator's parameters with their values and the state
// each layer plays, as a plain value that outlives the animator it came from.

#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace Utils::Extensions {

struct AnimatorSnapshot {
  using ParameterValue = std::variant<float, int, bool>;

  /// The parameter descriptions, in the animator's order.
  std::vector<engine::AnimatorParameter> parameters;
  /// By parameter name: the float, int or bool value; no value for triggers.
  std::unordered_map<std::string, std::optional<ParameterValue>> values;
  /// Per layer, from 0, the short-name hash of the layer's current state.
  std::vector<int> stateHashes;
};

}  // namespace Utils::Extensions
