/*
 * Sends the animator's current state back to Play with a random start time, in a single
 * LateUpdate.
 */
#include "game/presentation/effects/animation_offsetter.h"

#include "engine/anim/animator.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/presentation/effects/presentation_random.h"

void AnimationOffsetter::LateUpdate() {
  // Comes before the early returns, so an object without an animator is not checked again.
  SetEnabled(false);
  engine::Animator* animator = Owner().GetComponent<engine::Animator>();
  if (!animator || animator->LayerCount() == 0) return;
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  if (state.fullPathHash != 0)
    animator->Play(state.fullPathHash, 0, PresentationRandom::Of(GetRuntime()).Generator().Value());
}
