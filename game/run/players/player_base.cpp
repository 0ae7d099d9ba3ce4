/*
 * Connects an object's finger components to the virtual hooks that a derived class implements.
 * AddTouch stores the three connections in `touch`, and RemoveTouch resets them without removing
 * the components, so touch can be added again later.
 */
#include "game/run/players/player_base.h"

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
// Reuses a receiver already on the object and adds one only when it is missing, so repeated
// AddTouch calls do not pile up components.
template <class Receiver, class Self>
engine::ScopedConnection Bind(engine::SceneObject& object, Self* self, void (Self::*hook)(const engine::Finger&)) {
  Receiver* receiver = object.GetComponent<Receiver>();
  if (!receiver) receiver = &object.AddComponent<Receiver>();
  return receiver->onFinger.Connect(engine::Listener<const engine::Finger&>::Bind(self, hook));
}
}  // namespace

void PlayerBase::AddTouch() {
  // Assignment replaces the connections held so far instead of adding to them.
  touch = {Bind<engine::FingerDownReceiver>(Owner(), this, &PlayerBase::OnFingerDown),
           Bind<engine::FingerUpdateReceiver>(Owner(), this, &PlayerBase::OnFingerUpdate),
           Bind<engine::FingerUpReceiver>(Owner(), this, &PlayerBase::OnFingerUp)};
}

void PlayerBase::RemoveTouch() {
  for (engine::ScopedConnection& connection : touch) connection.Reset();
}

float PlayerBase::Earnings() const { return earnings ? earnings->Value() : 0.0f; }
