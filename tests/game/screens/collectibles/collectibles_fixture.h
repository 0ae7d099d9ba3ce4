#pragma once
// The collectible screens built in code on a runtime with a saved game (five
// pairs) and an ads facade whose rewarded video the test readies and answers.
// Their animators play a controller with one state per trigger.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "tests/game/screens/screen_scene.h"

namespace collectibles_test {

using screens_test::FRAME;

class CollectibleScene : public screens_test::ScreenScene {
 protected:
  /// An animator whose controller has one trigger and one state of the same name per entry, the
  /// first the default, each reached from any state at once. It keeps its state while hidden, as
  /// the shipped screens' animators do.
  static engine::Animator& MakeAnimator(engine::SceneObject& object, std::initializer_list<const char*> triggers) {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorLayer layer;
    layer.name = "Base";
    for (const char* name : triggers) {
      engine::AnimatorParameter trigger;
      trigger.name = name;
      trigger.type = engine::AnimatorParameterType::Trigger;
      controller->parameters.push_back(trigger);
      engine::AnimatorState state;
      state.name = name;
      layer.states.push_back(state);
      engine::AnimatorTransition toState;
      toState.destination = name;
      toState.duration = 0.0f;
      engine::AnimatorCondition condition;
      condition.parameter = name;
      condition.mode = engine::AnimatorConditionMode::If;
      toState.conditions.push_back(condition);
      layer.anyStateTransitions.push_back(toState);
    }
    layer.defaultState = *triggers.begin();
    controller->layers.push_back(layer);
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    animator.keepStateOnDisable = true;
    animator.SetController(controller);
    return animator;
  }

  static bool InState(const engine::Animator& animator, const char* state) {
    return animator.GetCurrentAnimatorStateInfo(0).IsName(state);
  }
};

}  // namespace collectibles_test
