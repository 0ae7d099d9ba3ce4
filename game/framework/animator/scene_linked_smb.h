#pragma once
// SceneLinkedSMB<TComponent>: a state behaviour bound at run time to one scene
// component, which turns the animator's enter, update and exit calls into
// finer callbacks:
//   OnSLStateEnter                 the state entered
//   OnSLTransitionToStateUpdate    each frame of the transition into it
//   OnSLStatePostEnter             its first frame after the entry transition ended
//   OnSLStateNoTransitionUpdate    each later frame without a transition
//   OnSLStatePreExit               the frame the exit transition began
//   OnSLTransitionFromStateUpdate  each frame of the transition out of it
//   OnSLStateExit                  the state exited
// Each comes in the plain form and then the form with the controller playable.
// A behaviour that was never bound keeps an empty m_LinkedComponent; its
// callbacks still run. Subclasses register their type (engine::Registry().Add)
// so that each animator gets its own copy.

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "game/framework/animator/sealed_smb.h"

template <class TComponent>
class SceneLinkedSMB : public SealedSMB {
 public:
  using Animator = engine::Animator;
  using AnimatorStateInfo = engine::AnimatorStateInfo;
  using ControllerPlayable = engine::ControllerPlayable;
  using SealedSMB::OnStateEnter;
  using SealedSMB::OnStateExit;
  using SealedSMB::OnStateUpdate;

  /// Binds every SceneLinkedSMB<TComponent> on the animator to the component, in the order the
  /// animator lists its behaviours, calling OnStart after each.
  static void Initialise(Animator& animator, TComponent& component) {
    for (SceneLinkedSMB* behaviour : animator.GetBehaviours<SceneLinkedSMB>()) {
      behaviour->m_LinkedComponent = engine::Ref<TComponent>(&component);
      behaviour->OnStart(animator);
    }
  }

  void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex,
                    const ControllerPlayable& controller) final {
    m_FirstFrameHappened = false;
    OnSLStateEnter(animator, stateInfo, layerIndex);
    OnSLStateEnter(animator, stateInfo, layerIndex, controller);
  }

  // Every test asks the animator anew, so a callback that changes it is seen by the tests after it.
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex,
                     const ControllerPlayable& controller) final {
    if (!animator.Owner().ActiveInHierarchy()) return;
    if (animator.IsInTransition(layerIndex) &&
        animator.GetNextAnimatorStateInfo(layerIndex).fullPathHash == stateInfo.fullPathHash) {
      OnSLTransitionToStateUpdate(animator, stateInfo, layerIndex);
      OnSLTransitionToStateUpdate(animator, stateInfo, layerIndex, controller);
    }
    if (!animator.IsInTransition(layerIndex) && m_FirstFrameHappened) {
      OnSLStateNoTransitionUpdate(animator, stateInfo, layerIndex);
      OnSLStateNoTransitionUpdate(animator, stateInfo, layerIndex, controller);
    }
    if (animator.IsInTransition(layerIndex) && !m_LastFrameHappened && m_FirstFrameHappened) {
      m_LastFrameHappened = true;
      OnSLStatePreExit(animator, stateInfo, layerIndex);
      OnSLStatePreExit(animator, stateInfo, layerIndex, controller);
    }
    if (!animator.IsInTransition(layerIndex) && !m_FirstFrameHappened) {
      m_FirstFrameHappened = true;
      OnSLStatePostEnter(animator, stateInfo, layerIndex);
      OnSLStatePostEnter(animator, stateInfo, layerIndex, controller);
    }
    if (animator.IsInTransition(layerIndex) &&
        animator.GetCurrentAnimatorStateInfo(layerIndex).fullPathHash == stateInfo.fullPathHash) {
      OnSLTransitionFromStateUpdate(animator, stateInfo, layerIndex);
      OnSLTransitionFromStateUpdate(animator, stateInfo, layerIndex, controller);
    }
  }

  void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex,
                   const ControllerPlayable& controller) final {
    m_LastFrameHappened = false;
    OnSLStateExit(animator, stateInfo, layerIndex);
    OnSLStateExit(animator, stateInfo, layerIndex, controller);
  }

  virtual void OnStart(Animator& /*animator*/) {}

  virtual void OnSLStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
  virtual void OnSLTransitionToStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                                           int /*layerIndex*/) {}
  virtual void OnSLStatePostEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
  virtual void OnSLStateNoTransitionUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                                           int /*layerIndex*/) {}
  virtual void OnSLStatePreExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
  virtual void OnSLTransitionFromStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                                             int /*layerIndex*/) {}
  virtual void OnSLStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}

  virtual void OnSLStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/,
                              const ControllerPlayable& /*controller*/) {}
  virtual void OnSLTransitionToStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                                           int /*layerIndex*/, const ControllerPlayable& /*controller*/) {}
  virtual void OnSLStatePostEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/,
                                  const ControllerPlayable& /*controller*/) {}
  virtual void OnSLStateNoTransitionUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                                           int /*layerIndex*/, const ControllerPlayable& /*controller*/) {}
  virtual void OnSLStatePreExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/,
                                const ControllerPlayable& /*controller*/) {}
  virtual void OnSLTransitionFromStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                                             int /*layerIndex*/, const ControllerPlayable& /*controller*/) {}
  virtual void OnSLStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/,
                             const ControllerPlayable& /*controller*/) {}

 protected:
  engine::Ref<TComponent> m_LinkedComponent;
  bool m_FirstFrameHappened = false;
  bool m_LastFrameHappened = false;
};
