#pragma once
// GameDoneBonusMultiplier: the tap-timing choice at the goal of a bonus level.
// The tap picks a factor and the finish path the bonus runner walks; Done
// turns true once the runner reached the end of that path.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/button.h"

class GameDoneBonusMultiplier final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GameDoneBonusMultiplier>& t);

  void Show();
  void Hide();

  bool Done() const { return done; }
  bool HasValue() const { return hasValue; }
  int Value() const { return value; }

  engine::Ref<engine::Button> choiceButton;

 private:
  bool done = false;
  bool hasValue = false;
  int value = 1;
};
