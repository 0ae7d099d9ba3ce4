/*
 * Shows the cash amount and drives the piggy bank while it counts. Unlike GameDoneIncome,
 * cachedValue holds the target from the start of a count, not the amount on screen.
 */
#include "game/screens/end_flow/counters/game_done_net_worth.h"

#include "engine/tween/tweens.h"
#include "game/screens/end_flow/counters/money_count.h"

void GameDoneNetWorth::Describe(engine::TypeBuilder<GameDoneNetWorth>& t) {
  t.Field<&GameDoneNetWorth::text>("text");
  t.Field<&GameDoneNetWorth::animator>("animator");
  t.Field<&GameDoneNetWorth::piggyBank>("piggyBank");
}

void GameDoneNetWorth::SetValue(std::int64_t value) {
  engine::Tweens::Of(GetRuntime()).KillTarget(*this);
  cachedValue = value;
  shown_.Show(text, value);
}

// The old value has to be saved before cachedValue is replaced, as it is where the count starts.
// From 100 to 250, Value() gives 250 at once while the text still climbs from 100.
engine::RoutineHandle GameDoneNetWorth::AnimateValue(std::int64_t value, float duration, bool animatePiggy) {
  engine::Tweens::Of(GetRuntime()).KillTarget(*this);
  const std::int64_t start = cachedValue;
  cachedValue = value;
  return engine::StartRoutine(*this, AnimateCo(start, value, duration, animatePiggy));
}

engine::Routine GameDoneNetWorth::AnimateCo(std::int64_t start, std::int64_t value, float duration, bool animatePiggy) {
  if (animatePiggy) SetPiggyFill(true);
  const engine::RoutineHandle count = engine::StartRoutine(
      *this, CountMoney(*this, start, value, duration, [this](std::int64_t shown) { shown_.Show(text, shown); }));
  co_await engine::WaitFor(count);
  if (animatePiggy) SetPiggyFill(false);
}

// A hidden counter stops counting and its piggy bank stops filling.
void GameDoneNetWorth::OnDisable() {
  // The piggy bank is switched off here directly, without relying on AnimateCo to reach its last
  // line.
  engine::Tweens::Of(GetRuntime()).KillTarget(*this);
  SetPiggyFill(false);
}

void GameDoneNetWorth::SetPiggyFill(bool fill) {
  if (piggyBank) piggyBank->SetBool(FILL_PARAMETER, fill);
}
