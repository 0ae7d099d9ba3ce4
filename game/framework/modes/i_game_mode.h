#pragma once

namespace PelkoBase {

class GameModeController;

/// A top-level state of the main scene, switched by the GameModeController.
class IGameMode {
 public:
  virtual ~IGameMode() = default;
  virtual void Init(GameModeController& controller) = 0;
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
  virtual void OnReset() = 0;
};

}  // namespace PelkoBase
