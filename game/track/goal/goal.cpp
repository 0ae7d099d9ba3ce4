/*
 * Takes the finish line from waiting to celebrating; a part that content leaves unset is skipped.
 */
#include "game/track/goal/goal.h"

#include "game/presentation/audio_sfx.h"

void Goal::Describe(engine::TypeBuilder<Goal>& t) {
  t.Field<&Goal::trigger>("trigger");
  t.Field<&Goal::confettiHat>("confettiHat");
  t.Field<&Goal::enterSfx>("enterSfx");
}

void Goal::Awake() {
  if (confettiHat) confettiHat->SetActive(false);
}

void Goal::OnPassed() {
  // Goes first, so the finish line is switched off before its effects start.
  if (trigger) trigger->SetEnabled(false);
  if (confettiHat) confettiHat->SetActive(true);
  if (enterSfx) enterSfx->Play();
}
