#pragma once
// StateMachineBehaviour: code attached to states of an animator controller.
//
// A controller's states list behaviour prototypes; each animator that plays the
// controller makes its own copies (of the described fields), so a behaviour may
// keep per-animator state. A behaviour type must be registered
// (Registry().Add<T>()) for the copies to be made.
//
// Calls, per layer and frame, after the layer has stepped (so queries on the
// animator show the layer as it stands this frame):
//   Enter   in the frame a state starts playing: when a transition to it begins,
//           when Play jumps to it, and for the layer's default state in its first frame;
//   Update  in every other frame the state plays, both states of a transition included;
//   Exit    in the frame it stops: when a transition from it ends, or Play jumps away.
// Enters and exits come first, in the order they happened, then the updates of
// the current state and of the transition's destination. Each call is made in
// two forms, the plain one first, then the one with the controller playable.

#include "engine/anim/animator_state_info.h"
#include "engine/scene/asset.h"

namespace engine {

class Animator;

/// The controller instance playing the behaviour's state. Valid during the call.
class ControllerPlayable {
 public:
  explicit ControllerPlayable(Animator& animator) : animator_(&animator) {}
  Animator& GetAnimator() const { return *animator_; }

 private:
  Animator* animator_;
};

class StateMachineBehaviour : public Asset {
 public:
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/,
                            const ControllerPlayable& /*controller*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/,
                             const ControllerPlayable& /*controller*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/,
                           const ControllerPlayable& /*controller*/) {}
};

}  // namespace engine
