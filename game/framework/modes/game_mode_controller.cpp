/*
 * Builds a map from run-time type to mode once, then uses it to find the target of each switch.
 * Registration leaves the modes exited with none current, so the first switch has no previous mode
 * to leave.
 */
#include "game/framework/modes/game_mode_controller.h"

#include "engine/scene/scene_object.h"

namespace PelkoBase {

void GameModeController::Init() {
  if (gameModes) return;
  // Created before the loop, so a nested Init call made by a mode returns at once.
  gameModes.emplace();
  for (std::size_t i = 0; i < gameModeList.size(); ++i) {
    GameMode* mode = gameModeList[i].Get();
    if (!mode) {
      engine::Log::Error("Game mode {} of the list on \"{}\" is missing; it is left out", i, Owner().Name());
      continue;
    }
    // The dereferenced object gives the concrete class rather than GameMode, which is what lookups
    // by T must match.
    const std::type_index type(typeid(*mode));
    const auto [at, added] = gameModes->emplace(type, engine::Ref<GameMode>(mode));
    if (!added) {
      const GameMode* first = at->second.Get();
      engine::Log::Error("Game modes \"{}\" and \"{}\" are both of type {}; only the first is registered",
                         first ? first->Owner().Name() : std::string("(destroyed)"), mode->Owner().Name(),
                         engine::DemangledName(typeid(*mode)));
      continue;
    }
    mode->Init(*this);
    mode->OnExit();
  }
}

void GameModeController::GoToType(std::type_index type) {
  GameMode* next = Registered(type);
  if (!next) return;
  GameMode* previous = currentGameMode.Get();
  if (next == previous) {
    next->OnReset();
    return;
  }
  // Set before OnEnter, so code run from there already sees the new mode as current.
  currentGameMode = engine::Ref<GameMode>(next);
  next->OnEnter();
  if (previous) previous->OnExit();
}

GameMode* GameModeController::Registered(std::type_index type) const {
  if (!gameModes) return nullptr;
  const auto at = gameModes->find(type);
  return at == gameModes->end() ? nullptr : at->second.Get();
}

}  // namespace PelkoBase
