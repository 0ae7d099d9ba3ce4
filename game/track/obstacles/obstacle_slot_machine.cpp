/*
 * Runs a hit as a timed routine: the draw and its animation come at once, then the prize, then the
 * runner's release, with a wait before each of the last two.
 */
#include "game/track/obstacles/obstacle_slot_machine.h"

#include <utility>

#include "engine/routines/routine.h"
#include "engine/scene/runtime.h"

void ObstacleSlotMachine::Describe(engine::TypeBuilder<ObstacleSlotMachine>& t) {
  t.Base<ObstacleBase>();
  t.Field<&ObstacleSlotMachine::possibleValues>("possibleValues");
  t.Field<&ObstacleSlotMachine::collider>("collider");
  t.Field<&ObstacleSlotMachine::animator>("animator");
  t.Field<&ObstacleSlotMachine::triggerSfx>("triggerSfx");
  t.Field<&ObstacleSlotMachine::winSfx>("winSfx");
  t.Field<&ObstacleSlotMachine::loseSfx>("loseSfx");
}

void ObstacleSlotMachine::OnHit(GivePrize givePrize, Done done) {
  engine::StartRoutine(*this, Deal(std::move(givePrize), std::move(done)));
}

// The callbacks are taken by value so that the coroutine owns them across its waits.
engine::Routine ObstacleSlotMachine::Deal(GivePrize givePrize, Done done) {
  if (triggerSfx) triggerSfx->Play();
  if (!possibleValues.empty()) {
    // With three values the index must be 0, 1 or 2, so this relies on Range leaving out its upper
    // bound.
    const int index = GetRuntime().GetRandom().Range(0, static_cast<int>(possibleValues.size()));
    value = possibleValues[static_cast<std::size_t>(index)];
  }
  if (collider) collider->SetEnabled(false);
  if (animator) animator->SetTrigger(value < 0 ? "loose" : "win");

  co_await engine::WaitForSeconds(PRIZE_DELAY);
  if (givePrize) givePrize(value, PRIZE_ID);
  // A draw of 0 shows the "win" animation but sounds like a loss.
  if (const std::shared_ptr<AudioSfx>& sound = value > 0 ? winSfx : loseSfx) sound->Play();

  co_await engine::WaitForSeconds(DONE_DELAY);
  if (done) done();
}
