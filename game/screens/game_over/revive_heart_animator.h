#pragma once
// ReviveHeartAnimator: sits on the heart countdown's animator object. The
// countdown clip's last event calls OnAnimationDone, which raises
// heartAnimDone (the template wires it to GameOverPanel.ReviveAnimDone).

#include "engine/anim/animation_event_receiver.h"
#include "engine/scene/authored_event.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class ReviveHeartAnimator final : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr const char* DONE_EVENT = "OnAnimationDone";

  static void Describe(engine::TypeBuilder<ReviveHeartAnimator>& t);

  void OnAnimationEvent(const engine::AnimationEvent& event) override;
  void OnAnimationDone() { heartAnimDone.Invoke(); }

  engine::AuthoredEvent heartAnimDone;
};
