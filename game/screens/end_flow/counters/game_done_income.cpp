/*
 * Shows one amount of money that is either set at once or counted towards a target by a tween this
 * component owns. Every way of changing it from outside first kills the running tween, so a single
 * writer is left.
 */
#include "game/screens/end_flow/counters/game_done_income.h"

#include "engine/tween/tweens.h"
#include "game/screens/end_flow/counters/money_count.h"

void GameDoneIncome::Describe(engine::TypeBuilder<GameDoneIncome>& t) {
  t.Field<&GameDoneIncome::text>("text");
  t.Field<&GameDoneIncome::animator>("animator");
}

void GameDoneIncome::SetValue(std::int64_t value) {
  engine::Tweens::Of(GetRuntime()).KillTarget(*this);  // a running count would overwrite it
  Shown(value);
}

void GameDoneIncome::SetValueAfterMultiply(std::int64_t value) {
  SetValue(value);
  if (animator) animator->SetTrigger(MULTIPLY_TRIGGER);
}

engine::RoutineHandle GameDoneIncome::CountUp(float duration, std::int64_t endValue) {
  engine::Tweens::Of(GetRuntime()).KillTarget(*this);
  return engine::StartRoutine(
      *this, CountMoney(*this, cachedValue, endValue, duration, [this](std::int64_t value) { Shown(value); }));
}

// A hidden counter stops counting; its next use sets it again.
void GameDoneIncome::OnDisable() { engine::Tweens::Of(GetRuntime()).KillTarget(*this); }

// Each step of a count is stored as well as drawn, so a count that is cut short leaves cachedValue
// at the last amount drawn and the next count goes on from there.
void GameDoneIncome::Shown(std::int64_t value) {
  cachedValue = value;
  shown_.Show(text, value);
}
