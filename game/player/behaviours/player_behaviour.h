#pragma once
// PlayerBehaviour: the part of the runner that differs between level types.
// It sits on the runner's object; the runner calls OnUpdate at the start of
// every frame, TriggerEntered before its own contact dispatch and UpdateOutfit
// when the outfit for the pile's wealth differs from the one shown. The pile is
// the runner's own (Player::moneyPile), which the runner makes at creation.

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/app/main/game_values.h"

namespace engine {
class SplineFollower;
}  // namespace engine

class AudioSfx;
class Character;
class MoneyPile;
class Player;
class Variables;

class PlayerBehaviour : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PlayerBehaviour>& t);

  void Awake() override;
  void Start() override { OnFirstFrame(); }

  /// Shows the outfit for the pile's stack wealth: plays the upgrade or the
  /// downgrade sound (restarting it) and calls UpgradeOutfit or DowngradeOutfit.
  /// Nothing when the outfit is already the one shown or the one a change under
  /// way will show (the runner asks every frame until the outfit has changed),
  /// or without a character.
  void UpdateOutfit(bool instant);

  /// Runs once, on the runner's first frame (from Start).
  virtual void OnFirstFrame() {}
  /// Called by the runner at the start of every frame.
  virtual void OnUpdate() {}
  /// Called by the runner before its own contact dispatch; true stops that dispatch.
  virtual bool TriggerEntered(engine::Collider& /*other*/) { return false; }
  virtual void UpgradeOutfit(int outfitIndex, bool instant) = 0;
  virtual void DowngradeOutfit(int outfitIndex, bool instant) = 0;

  /// The runner on the same object; nullptr when there is none.
  ::Player* Player() const { return player.Get(); }

  engine::Ref<engine::SceneObject> fxUpgrade;
  engine::Ref<engine::SceneObject> fxDowngrade;
  std::shared_ptr<AudioSfx> upgradeSfx;
  std::shared_ptr<AudioSfx> downgradeSfx;
  std::shared_ptr<Variables> variables;
  std::shared_ptr<GameStateValue> gameState;

 protected:
  /// The character shown by the runner; nullptr before one is installed.
  ::Character* CurrentCharacter() const;
  /// The runner's money pile; nullptr without one.
  MoneyPile* Pile() const;
  /// State Start without a game-state asset.
  GameState CurrentState() const;
  static void Show(const engine::Ref<engine::SceneObject>& fx);

  engine::Ref<::Player> player;
  engine::Ref<engine::SplineFollower> follower;
  int changingTo = -1;  // the outfit a change under way will show; -1: none
};
