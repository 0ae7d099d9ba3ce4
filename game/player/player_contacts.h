#pragma once
// PlayerContacts: what the runner does with the track objects it touches, a
// component on the runner's object. The first row of a table keyed by the
// other collider's physics layer acts; a row whose track object is missing
// does nothing. The rows hand the runner what it reacts to (obstacles,
// enemies, jumps, the crash, the goal) and announce the checkpoint,
// finish-line and gate passes as held steps.
//
// It reacts to nothing until the runner hands it its parts (Player::Awake);
// the runner asks its behaviour first and hands it the contacts left.

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace engine {
class Collider;
}  // namespace engine

class Player;
class RemoteConfig;
class Variables;
struct PlayerVars;

class PlayerContacts final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PlayerContacts>& /*t*/) {}

  /// Who reacts and the tuning the rows read, handed over by the runner.
  struct Parts {
    engine::Ref<Player> runner;
    std::shared_ptr<Variables> variables;
    engine::Ref<const RemoteConfig> remote;  // none: the runtime's
  };
  void Attach(Parts parts);

  /// The row for the other collider's layer acts; nothing before Attach.
  void OnContact(engine::Collider& other);
  /// Investment gates passed so far: the count each gate's held step is announced with.
  int GatesPassed() const { return gatesPassed; }

 private:
  const PlayerVars* Vars() const;
  const RemoteConfig& Remote() const;

  void OnMoney(Player& runner, engine::Collider& trigger);
  void OnRewardedPickup(Player& runner, engine::Collider& trigger);
  void OnNegative(Player& runner, engine::Collider& trigger);
  void OnObstacle(Player& runner, engine::Collider& trigger);
  void OnJumpPad(Player& runner, engine::Collider& trigger);
  void OnIslandJump(Player& runner, engine::Collider& trigger);
  void OnKey(Player& runner, engine::Collider& trigger);
  void OnPreStock(Player& runner, engine::Collider& trigger);
  void OnGate(Player& runner, engine::Collider& trigger);
  void OnTaxGate(Player& runner, engine::Collider& trigger);
  void OnTax(Player& runner, engine::Collider& trigger);
  void OnCrash(Player& runner, engine::Collider& trigger);
  void OnCheckpoint(Player& runner, engine::Collider& trigger);
  void OnBonusStart(Player& runner, engine::Collider& trigger);
  void OnEnemy(Player& runner, engine::Collider& trigger);
  void OnGoal(Player& runner, engine::Collider& trigger);

  Parts parts;
  int gatesPassed = 0;
};
