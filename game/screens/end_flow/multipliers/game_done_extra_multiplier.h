#pragma once
// GameDoneExtraMultiplier: the rewarded-video multiplier block of a normal end
// of level. It shows one game, chosen by the level just played (level mod 3:
// 0 the wheel, 1 the claim button, 2 the tap-time bar), and a no-thanks button;
// the flow waits for Done and applies Multiplier.

#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/button.h"
#include "game/screens/end_flow/multipliers/game_done_multiply_base.h"
#include "game/screens/end_flow/multipliers/game_done_multiply_basic.h"
#include "game/screens/end_flow/multipliers/game_done_multiply_tap_time.h"
#include "game/screens/end_flow/multipliers/game_done_multiply_wheel.h"

class GameDoneExtraMultiplier final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GameDoneExtraMultiplier>& t);

  void Awake() override;
  /// Shows the block with the game of the level just played (its object only when a video is
  /// ready now), resets that game and lets every one of `buttons` be pressed.
  void Show();
  /// Only when shown: hides the current game, then the block.
  void Hide();

  /// The current game has a value, or the player declined (also true when no game was chosen).
  bool Done() const;
  /// The current game's value when it has one, else 1; never below 1.
  int Multiplier() const;
  /// The game chosen at the last Show; none before the first.
  GameDoneMultiplyBase* CurrentMultiplier() const { return currentMultiplier.Get(); }
  /// The claim, tap-time and wheel games (none where the content sets none).
  std::array<GameDoneMultiplyBase*, 3> Games() const { return {basic.Get(), tapTime.Get(), wheel.Get()}; }

  /// The player declined: none of `buttons` can be pressed any more.
  void OnNoThanks();
  void HideNoThanks();

  engine::Ref<GameDoneMultiplyBasic> basic;
  engine::Ref<GameDoneMultiplyTapTime> tapTime;
  engine::Ref<GameDoneMultiplyWheel> wheel;
  std::vector<engine::Ref<engine::Button>> buttons;
  engine::Ref<engine::Button> noThanksBtn;

 private:
  /// The game for the level: level mod 3 (0 the wheel, 1 the claim, 2 the tap-time bar).
  engine::Ref<GameDoneMultiplyBase> GameForLevel(int level) const;

  engine::Ref<GameDoneMultiplyBase> currentMultiplier;
  bool noThanksClicked = false;
};
