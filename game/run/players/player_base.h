#pragma once
// PlayerBase: the touch-driven base of the runner and of the win-vehicle
// driver. It owns the money carried (`earnings`) and the bindings of its
// object's finger components to the three finger hooks.

#include <array>
#include <memory>

#include "engine/core/scoped_connection.h"
#include "engine/input/finger.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/app/main/game_values.h"
#include "game/framework/core/value_assets.h"
#include "game/run/players/update_method.h"

class Variables;

class PlayerBase : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PlayerBase>& t);

  virtual void OnFingerDown(const engine::Finger& finger) = 0;
  virtual void OnFingerUpdate(const engine::Finger& finger) = 0;
  virtual void OnFingerUp(const engine::Finger& finger) = 0;
  /// Money gained; does nothing here.
  virtual void PickedUpMoney(int amount, UpdateMethod method);

  /// Adds a finger-down, -update and -up component to this object (when not there
  /// yet) and binds their events to the three finger hooks.
  void AddTouch();
  /// Unbinds the finger hooks from this object's finger components, where there
  /// are any; the components stay. Destroying this component unbinds them too.
  void RemoveTouch();

  /// The money carried; 0 without an `earnings` asset.
  float Earnings() const;

  std::shared_ptr<Variables> variables;
  std::shared_ptr<GameStateValue> gameState;
  std::shared_ptr<PelkoBase::FloatValue> earnings;

 protected:
  PlayerBase() = default;

 private:
  std::array<engine::ScopedConnection, 3> touch;  // finger down, update and up
};
