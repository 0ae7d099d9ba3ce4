#pragma once
// OpenGiftEvent: sits on the gift's animator object. The opening clip's event
// "OnOpenGift", at the moment the box is open, raises onGiftOpened (the
// template wires it to the screen's OnGiftOpened).

#include "engine/anim/animation_event_receiver.h"
#include "engine/scene/authored_event.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class OpenGiftEvent final : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr const char* OPEN_EVENT = "OnOpenGift";

  static void Describe(engine::TypeBuilder<OpenGiftEvent>& t) { t.Field<&OpenGiftEvent::onGiftOpened>("onGiftOpened"); }

  void OnAnimationEvent(const engine::AnimationEvent& event) override {
    if (event.function == OPEN_EVENT) OnOpenGift();
  }
  void OnOpenGift() { onGiftOpened.Invoke(); }

  engine::AuthoredEvent onGiftOpened;
};
