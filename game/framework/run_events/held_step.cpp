#include "game/framework/run_events/held_step.h"

#include <utility>

HeldStep::HeldStep(std::function<void(bool held)> step, std::function<void()> onFirstHold)
    : state(std::make_shared<State>()), onHold(std::move(onFirstHold)) {
  state->step = std::move(step);
}

std::function<void()> HeldStep::Hold() {
  ++state->holds;
  if (!state->held) {
    state->held = true;
    if (onHold) onHold();
  }
  // One flag per hold, shared by every copy of the release, so that copies let go once between them.
  auto released = std::make_shared<bool>(false);
  return [state = state, released] {
    if (*released) return;
    *released = true;
    const std::shared_ptr<State> keep = state;  // the step may drop the callable that runs it
    --keep->holds;
    keep->RunIfFree();
  };
}

void HeldStep::RunUnlessHeld() {
  state->raised = true;
  state->RunIfFree();
}

void HeldStep::State::RunIfFree() {
  if (ran || !raised || holds > 0) return;
  ran = true;
  if (step) step(held);
}
