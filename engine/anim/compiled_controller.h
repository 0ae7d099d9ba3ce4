#pragma once
// The checked, resolved form of an AnimatorController: names turned into
// indices and hashes, faulty transitions dropped (and logged once), and the
// list of (object path, property) pairs its clips animate. Internal to engine/anim.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace engine::detail {

struct CompiledCondition {
  int parameter = -1;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
};

struct CompiledTransition {
  int destination = -1;
  std::vector<CompiledCondition> conditions;
  std::vector<int> triggers;  // trigger parameters the conditions test, consumed when taken
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float duration = 0.0f;
  bool fixedDuration = true;
  float offset = 0.0f;
  bool canTransitionToSelf = true;
};

struct CompiledState {
  std::string name;
  int shortNameHash = 0;
  int fullPathHash = 0;
  std::shared_ptr<const AnimationClip> clip;
  float length = 1.0f;  // seconds, above 0
  bool loop = false;
  float speed = 1.0f;
  std::vector<int> curveBindings;  // per clip curve, its index in CompiledController::bindings
  std::vector<CompiledTransition> transitions;
  std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;  // prototypes
};

struct CompiledLayer {
  std::string name;
  float defaultWeight = 1.0f;
  int defaultState = -1;  // -1 only for a layer without states
  std::vector<CompiledState> states;
  std::vector<CompiledTransition> anyState;

  /// The first state with that short-name or full-path hash, or -1.
  int FindState(int hash) const;
};

struct BindingKey {
  std::string path;
  std::string property;
  bool operator==(const BindingKey&) const = default;
};

struct CompiledController {
  std::string name;  // for log lines
  std::vector<AnimatorParameter> parameters;
  std::vector<int> parameterHashes;
  std::vector<CompiledLayer> layers;
  std::vector<BindingKey> bindings;

  /// The parameter with that name hash, or -1.
  int FindParameter(int hash) const;

  static std::shared_ptr<const CompiledController> Compile(const AnimatorController& controller);
};

}  // namespace engine::detail
