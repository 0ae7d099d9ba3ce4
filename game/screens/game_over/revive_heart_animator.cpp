/*
 * Turns one named animation event into the authored heartAnimDone event and ignores events with
 * another name.
 */
#include "game/screens/game_over/revive_heart_animator.h"

void ReviveHeartAnimator::Describe(engine::TypeBuilder<ReviveHeartAnimator>& t) {
  t.Field<&ReviveHeartAnimator::heartAnimDone>("heartAnimDone");
}

void ReviveHeartAnimator::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.function == DONE_EVENT) OnAnimationDone();
}
