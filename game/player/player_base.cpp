/*
 * Links the finger components on this object to the three finger hooks, and reads the money
 * carried. Both directions run through one pair of helpers, so a receiver type must be paired with
 * the same hook in AddTouch and RemoveTouch.
 */
#include "game/player/player_base.h"

#include "engine/input/finger_receiver.h"
#include "engine/scene/scene_object.h"
#include "game/app/tuning/variables.h"

void PlayerBase::Describe(engine::TypeBuilder<PlayerBase>& t) {
  t.Field<&PlayerBase::variables>("variables");
  t.Field<&PlayerBase::gameState>("gameState");
  t.Field<&PlayerBase::earnings>("earnings");
}

void PlayerBase::PickedUpMoney(int /*amount*/, UpdateMethod /*method*/) {}

namespace {
template <class Receiver, class Self>
void Bind(engine::SceneObject& object, Self* self, void (Self::*hook)(const engine::Finger&)) {
  Receiver* receiver = object.GetComponent<Receiver>();
  // A receiver that is already there is shared, so its other listeners stay; repeated AddTouch
  // calls add a listener each time but no second component.
  if (!receiver) receiver = &object.AddComponent<Receiver>();
  receiver->onFinger.AddListener(engine::Listener<const engine::Finger&>::Bind(self, hook));
}

template <class Receiver, class Self>
void Unbind(engine::SceneObject& object, Self* self, void (Self::*hook)(const engine::Finger&)) {
  if (Receiver* receiver = object.GetComponent<Receiver>()) {
    // The listener is built afresh, so removal relies on one with the same object and hook
    // matching the one added by Bind.
    receiver->onFinger.RemoveListener(engine::Listener<const engine::Finger&>::Bind(self, hook));
  }
}
}  // namespace

void PlayerBase::AddTouch() {
  Bind<engine::FingerDownReceiver>(Owner(), this, &PlayerBase::OnFingerDown);
  Bind<engine::FingerUpdateReceiver>(Owner(), this, &PlayerBase::OnFingerUpdate);
  Bind<engine::FingerUpReceiver>(Owner(), this, &PlayerBase::OnFingerUp);
}

void PlayerBase::RemoveTouch() {
  Unbind<engine::FingerDownReceiver>(Owner(), this, &PlayerBase::OnFingerDown);
  Unbind<engine::FingerUpdateReceiver>(Owner(), this, &PlayerBase::OnFingerUpdate);
  Unbind<engine::FingerUpReceiver>(Owner(), this, &PlayerBase::OnFingerUp);
}

float PlayerBase::Earnings() const { return earnings ? earnings->Value() : 0.0f; }
