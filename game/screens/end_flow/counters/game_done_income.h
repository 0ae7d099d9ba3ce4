#pragma once
// GameDoneIncome: the end of level's money counter, for this level's earnings
// and for the net worth shown before the leaderboard. It holds the whole
// amount it shows, so every digit of a 64-bit amount is exact.

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/text.h"
#include "game/screens/end_flow/counters/money_text.h"

class GameDoneIncome final : public engine::Component {
 public:
  static constexpr const char* MULTIPLY_TRIGGER = "multiply";

  static void Describe(engine::TypeBuilder<GameDoneIncome>& t);

  void SetValue(std::int64_t value);
  /// SetValue, then the "multiply" pulse.
  void SetValueAfterMultiply(std::int64_t value);
  /// Counts linearly from the value shown to endValue over duration (scaled time); the routine ends with the count.
  engine::RoutineHandle CountUp(float duration, std::int64_t endValue);
  /// Counts linearly down to 0 over duration (scaled time).
  engine::RoutineHandle CountDown(float duration) { return CountUp(duration, 0); }

  std::int64_t Value() const { return cachedValue; }

  void OnDisable() override;

  engine::Ref<engine::Text> text;
  engine::Ref<engine::Animator> animator;

 private:
  void Shown(std::int64_t value);

  std::int64_t cachedValue = 0;
  MoneyText shown_;
};
