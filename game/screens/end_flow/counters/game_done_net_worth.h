#pragma once
// GameDoneNetWorth: the saved-cash counter of the end of level, with its piggy
// bank that fills while the earnings pour in. Like GameDoneIncome it holds the
// whole amount, so every digit of a 64-bit cash is exact.

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/text.h"
#include "game/screens/end_flow/counters/money_text.h"

class GameDoneNetWorth final : public engine::Component {
 public:
  static constexpr const char* FILL_PARAMETER = "fill";

  static void Describe(engine::TypeBuilder<GameDoneNetWorth>& t);

  void SetValue(std::int64_t value);
  /// Counts linearly from the value the counter stands at to value over duration
  /// (scaled time), the piggy bank filling meanwhile when animatePiggy; the counter
  /// stands at value at once. The routine ends with the count.
  engine::RoutineHandle AnimateValue(std::int64_t value, float duration, bool animatePiggy);

  /// The value the counter stands at or is heading for.
  std::int64_t Value() const { return cachedValue; }

  void OnDisable() override;

  engine::Ref<engine::Text> text;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Animator> piggyBank;

 private:
  engine::Routine AnimateCo(std::int64_t start, std::int64_t value, float duration, bool animatePiggy);
  void SetPiggyFill(bool fill);

  std::int64_t cachedValue = 0;
  MoneyText shown_;
};
