#pragma once
// SealedSMB: a state behaviour whose plain enter, update and exit calls are
// sealed as empty, so that subclasses see these events only in the form that
// carries the controller playable.

#include "engine/anim/state_machine_behaviour.h"

class SealedSMB : public engine::StateMachineBehaviour {
 public:
  using engine::StateMachineBehaviour::OnStateEnter;
  using engine::StateMachineBehaviour::OnStateExit;
  using engine::StateMachineBehaviour::OnStateUpdate;

  void OnStateEnter(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& /*stateInfo*/,
                    int /*layerIndex*/) final {}
  void OnStateUpdate(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& /*stateInfo*/,
                     int /*layerIndex*/) final {}
  void OnStateExit(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& /*stateInfo*/,
                   int /*layerIndex*/) final {}
};
