/*
 * Drives the screen mask by setting animator triggers and waiting, as coroutines, for the matching
 * state. FadeOut and FadeIn both hand over to WaitForState, then clear their trigger and run the
 * callback. The component can be destroyed while a routine is suspended, so the routines hold an
 * engine::Ref to it and test that again after waiting.
 */
#include "game/app/loading/level_transition.h"

#include "engine/core/log.h"

void LevelTransition::OnAwake() {
  if (defaultSprite) SetShape(defaultSprite);
}

void LevelTransition::Start() {
  if (!startVisible && animator) animator->Play(HIDDEN, 0);
}

std::shared_ptr<engine::Sprite> LevelTransition::Shape() const { return maskShape ? maskShape->sprite : nullptr; }

void LevelTransition::SetShape(std::shared_ptr<engine::Sprite> shape) {
  if (maskShape) maskShape->sprite = std::move(shape);
}

bool LevelTransition::InState(const char* state) const {
  return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

engine::Routine LevelTransition::WaitForState(engine::Ref<LevelTransition> self, const char* state) {
  engine::Runtime& runtime = self->GetRuntime();
  // A fixed point in real time: a wait begun at 10.0 s gives up at 13.0 s, even with the time
  // scale at 0.
  const double deadline = runtime.GetClock().RealTime() + FADE_LIMIT;
  // Awaiters are built outside the co_await expression: GCC 12 destroys
  // temporaries with destructors there twice.
  auto reached = engine::WaitUntil([self, state, &runtime, deadline] {
    return !self || self->InState(state) || runtime.GetClock().RealTime() >= deadline;
  });
  co_await reached;
  // The wait ends when the component is gone, the state is reached or the deadline passes, and
  // only the last is logged. Without an animator InState stays false, so the full limit runs out.
  if (self && !self->InState(state)) {
    engine::Log::Error("LevelTransition: the mask did not reach \"{}\" within {} s; going on", state, FADE_LIMIT);
  }
}

engine::Routine LevelTransition::FadeOut(float delay, OnOver onOver) {
  const engine::Ref<LevelTransition> self(this);
  if (animator) animator->SetTrigger(Out);
  engine::Routine visible = WaitForState(self, VISIBLE);
  co_await std::move(visible);
  if (delay > 0.0f) co_await engine::WaitForRealSeconds(delay);
  // Withdraws a trigger that no transition has consumed, so that it cannot start a fade at some
  // later time.
  if (self && self->animator) self->animator->ResetTrigger(Out);
  if (onOver) onOver();
}

engine::Routine LevelTransition::FadeIn(float delay, OnOver onOver) {
  const engine::Ref<LevelTransition> self(this);
  if (delay > 0.0f) co_await engine::WaitForRealSeconds(delay);
  // A component lost during the delay ends the fade here without onOver; one lost during the later
  // wait does not prevent the callback.
  if (!self) co_return;
  if (self->animator) self->animator->SetTrigger(In);
  engine::Routine hidden = WaitForState(self, HIDDEN);
  co_await std::move(hidden);
  if (self && self->animator) self->animator->ResetTrigger(In);
  if (onOver) onOver();
}
