/*
 * Forwards the gate's passing to an optional animator on the same object.
 */
#include "game/track/bonus/bonus_start_gate.h"

#include "engine/anim/animator.h"

void BonusStartGate::Triggered() {
  if (engine::Animator* animator = GetComponent<engine::Animator>()) animator->SetTrigger("enter");
}
