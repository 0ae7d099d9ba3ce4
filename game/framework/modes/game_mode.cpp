/*
 * Switches a mode on and off together with its scene object, and keeps a record of event
 * subscriptions so that leaving the mode undoes them.
 */
#include "game/framework/modes/game_mode.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "game/framework/modes/game_mode_controller.h"

namespace PelkoBase {

void GameMode::Init(GameModeController& owner) {
  controller = engine::Ref<GameModeController>(&owner);
  autoEventHandlers.clear();
}

void GameMode::OnEnter() {
  SetEnabled(true);
  Owner().SetActive(true);
}

void GameMode::OnExit() {
  RemoveAutoEventListeners();
  SetEnabled(false);
  Owner().SetActive(false);
}

void GameMode::AddAutoEventListener(engine::Event<>& event, engine::Listener<> listener) {
  // The record takes its copy first, because the next line moves the listener away.
  autoEventHandlers.push_back({&event, listener});
  event.AddListener(std::move(listener));
}

void GameMode::AddUniqueAutoEventListener(engine::Event<>& event, engine::Listener<> listener) {
  const AutoEventHandler handler{&event, listener};
  // Equality covers both event and listener, so one listener may still be recorded for two events.
  if (std::find(autoEventHandlers.begin(), autoEventHandlers.end(), handler) != autoEventHandlers.end()) return;
  AddAutoEventListener(event, std::move(listener));
}

void GameMode::RemoveAutoEventListeners() {
  for (const AutoEventHandler& handler : autoEventHandlers) handler.targetEvent->RemoveListener(handler.listener);
  autoEventHandlers.clear();
}

}  // namespace PelkoBase
