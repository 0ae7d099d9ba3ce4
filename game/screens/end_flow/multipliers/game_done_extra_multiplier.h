#pragma once
// GameDoneExtraMultiplier: the rewarded-video multiplier block of a normal end
// of level. It shows one game, chosen by the level just played, and a no-thanks
// button; the flow waits for Done and applies Multiplier.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/button.h"
#include "game/screens/end_flow/multipliers/game_done_multiply_base.h"

class GameDoneExtraMultiplier final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GameDoneExtraMultiplier>& t);

  void Show();
  void Hide();

  /// The current game has a value, or the player declined.
  bool Done() const;
  /// The current game's value when it has one, else 1.
  int Multiplier() const;
  /// The game chosen at the last Show; none before the first.
  GameDoneMultiplyBase* CurrentMultiplier() const { return currentMultiplier.Get(); }

  void OnNoThanks();

  engine::Ref<engine::Button> noThanksBtn;

 private:
  engine::Ref<GameDoneMultiplyBase> currentMultiplier;
  bool noThanksClicked = false;
};
