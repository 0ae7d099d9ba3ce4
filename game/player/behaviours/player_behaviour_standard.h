#pragma once
// PlayerBehaviourStandard: the runner's behaviour on normal levels. An outfit
// upgrade spins the character and shows the new title over the runner; a
// downgrade almost stops the game for a moment and shows the lower title.

#include "engine/tween/tween_handle.h"
#include "game/player/behaviours/player_behaviour.h"

class PlayerBehaviourStandard final : public PlayerBehaviour {
 public:
  /// The game time scale while a downgrade holds the game, how long it holds
  /// and how long the return to full speed takes (real seconds).
  static constexpr float DOWNGRADE_TIME_SCALE = 0.001f;
  static constexpr float DOWNGRADE_HOLD_SECONDS = 0.15f;
  static constexpr float DOWNGRADE_RETURN_SECONDS = 0.01f;

  static void Describe(engine::TypeBuilder<PlayerBehaviourStandard>& t);

  /// A hold still running gives the time scale back at once.
  void OnDestroy() override;

  /// In state Start or Revived: swaps the outfit at once. In state Ingame:
  /// spins the character over PlayerVars.upgradeDuration, swapping the outfit
  /// and showing the title half way; a new upgrade restarts the spin. Other
  /// states: nothing.
  void UpgradeOutfit(int outfitIndex, bool instant) override;
  /// Swaps the outfit; unless the runner is broke shows the effect and the
  /// lower title and, unless `instant`, holds the game almost still briefly.
  /// The hold leaves the time scale alone once something else (an ad) has
  /// changed it, and does not start while the game is already stopped.
  void DowngradeOutfit(int outfitIndex, bool instant) override;

  /// True while a downgrade holds the time scale or returns it to 1.
  bool HoldingTime() const;
  /// The upgrade spin's progress, 0..1.
  float SpinProgress() const { return upgradeRotTime; }

 private:
  void ApplySpin(float progress);
  void FaceForward();
  void SwapOutfitMidSpin(int outfitIndex);
  void ShowTitle(bool upgrade);
  void HoldTime();
  void ReturnTime(float scale);

  float upgradeRotTime = 0.0f;  // the spin's progress, 0..1
  engine::TweenHandle spin_;
  engine::TweenHandle timeReturn_;
  float heldScale_ = 1.0f;  // the time scale this behaviour last wrote
};
