#pragma once
// GameMode: a component on its own scene object that is active only while it is
// the current mode. Listeners added through the auto-listener operations are
// removed when the mode exits.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/framework/modes/auto_event_handler.h"
#include "game/framework/modes/i_game_mode.h"

namespace PelkoBase {

class GameMode : public engine::Component, public IGameMode {
 public:
  /// Remembers the controller and starts an empty record of auto listeners.
  void Init(GameModeController& controller) override;
  /// Enables the component and activates its object. Overrides call the base first.
  void OnEnter() override;
  /// Removes the recorded listeners, then disables the component and deactivates its object.
  void OnExit() override;
  void OnReset() override {}

  /// Records the pair and adds the listener, also when an equal pair is already recorded.
  /// The event must outlive the mode's next exit, which removes the listener from it.
  void AddAutoEventListener(engine::Event<>& event, engine::Listener<> listener);
  /// Does nothing when an equal pair (same event, same target and method) is already recorded.
  void AddUniqueAutoEventListener(engine::Event<>& event, engine::Listener<> listener);

  /// The controller that registered this mode; nullptr before Init.
  GameModeController* Controller() const { return controller.Get(); }

 private:
  void RemoveAutoEventListeners();

  engine::Ref<GameModeController> controller;
  std::vector<AutoEventHandler> autoEventHandlers;
};

}  // namespace PelkoBase
