#pragma once
// AnimatorController: a data asset describing animator state machines: the
// parameters, and layers of states with clips, speeds, transitions and
// behaviours. Animators read a controller once, when the first of them binds it
// (or when it is loaded): edit a controller in code before it is used.
//
// Transitions. A layer takes a transition when not already in one: the layer's
// any-state transitions first, then the current state's, each list in order;
// the first whose conditions all hold (and, with an exit time, whose state's
// normalized time passed the exit time in this frame) wins. An exit time below
// 1 is met once per loop, one of 1 or more once. The triggers a transition tests
// are consumed when it is taken. During a transition both states play; it ends
// after `duration` seconds (or that many lengths of the source state when not
// fixedDuration) and nothing else interrupts it but Play.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

namespace engine {

namespace detail {
struct CompiledController;
}

enum class AnimatorParameterType : std::uint8_t { Float, Int, Bool, Trigger };

enum class AnimatorConditionMode : std::uint8_t {
  If,        // bool or trigger set
  IfNot,     // bool clear
  Greater,   // float or int above threshold
  Less,      // float or int below threshold
  Equals,    // int equal to threshold
  NotEqual,  // int not equal to threshold
};

template <>
struct EnumNames<AnimatorParameterType> {
  static EnumInfo Make();
};
template <>
struct EnumNames<AnimatorConditionMode> {
  static EnumInfo Make();
};

struct AnimatorParameter {
  static void Describe(TypeBuilder<AnimatorParameter>& t);

  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;  // also for triggers
};

struct AnimatorCondition {
  static void Describe(TypeBuilder<AnimatorCondition>& t);

  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  static void Describe(TypeBuilder<AnimatorTransition>& t);

  std::string destination;  // a state name of the same layer
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalized time of the source state
  float duration = 0.25f;
  bool fixedDuration = true;        // duration in seconds; otherwise in lengths of the source state
  float offset = 0.0f;              // normalized time the destination starts at
  bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorState {
  static void Describe(TypeBuilder<AnimatorState>& t);

  std::string name;
  /// A state without a clip (or with a clip of no length) counts as one second long.
  std::shared_ptr<AnimationClip> clip;
  float speed = 1.0f;
  std::vector<AnimatorTransition> transitions;
  std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

struct AnimatorLayer {
  static void Describe(TypeBuilder<AnimatorLayer>& t);

  std::string name;
  /// The first layer always plays at weight 1.
  float defaultWeight = 1.0f;
  /// The state the layer starts in; "" for its first state.
  std::string defaultState;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;
};

class AnimatorController final : public Asset {
 public:
  static void Describe(TypeBuilder<AnimatorController>& t);

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  /// Checks the controller once; faults are logged here rather than by each animator.
  void OnLoaded() override;
  /// The checked, resolved form every animator of this controller shares; built on first use.
  std::shared_ptr<const detail::CompiledController> Compiled() const;

 private:
  mutable std::shared_ptr<const detail::CompiledController> compiled_;
};

}  // namespace engine
