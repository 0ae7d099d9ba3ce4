#pragma once
// GameModeController: registers the configured game modes by their run-time
// type, switches between them and answers which one is current. Entering a mode
// happens before the previous one exits; going to the current mode only resets it.

#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/framework/modes/game_mode.h"

namespace PelkoBase {

class GameModeController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GameModeController>& t) {
    t.Field<&GameModeController::gameModeList>("gameModeList");
  }

  /// Runs Init.
  void Awake() override { Init(); }

  /// Registers every configured mode under its concrete type, runs its Init and
  /// then its OnExit, so that all are inactive and none is current. Does nothing
  /// the second time. A missing entry, or a second mode of a type already
  /// registered, is logged and left out; the rest are registered.
  void Init();

  /// Enters the mode registered under exactly T (its OnEnter, then the previous
  /// mode's OnExit), or resets it when it is already current. Nothing when no
  /// mode is registered under T.
  template <class T>
  void GoTo() {
    GoToType(typeid(T));
  }

  /// The mode registered under exactly T; none, logged as an error, when there is none.
  template <class T>
  T* GetGameMode() const {
    GameMode* mode = Registered(typeid(T));
    if (!mode) engine::Log::Error("No game mode of type {} is registered", engine::DemangledName(typeid(T)));
    return static_cast<T*>(mode);
  }

  /// True, with mode = the current mode, when a mode is current and it is a T (or derives from T).
  template <class T>
  bool TryGetCurrentGameMode(T*& mode) const {
    mode = dynamic_cast<T*>(currentGameMode.Get());
    return mode != nullptr;
  }

  GameMode* CurrentGameMode() const { return currentGameMode.Get(); }

  /// The authored modes, in order.
  std::vector<engine::Ref<GameMode>> gameModeList;

 private:
  void GoToType(std::type_index type);
  GameMode* Registered(std::type_index type) const;

  std::optional<std::unordered_map<std::type_index, engine::Ref<GameMode>>> gameModes;
  engine::Ref<GameMode> currentGameMode;
};

}  // namespace PelkoBase
