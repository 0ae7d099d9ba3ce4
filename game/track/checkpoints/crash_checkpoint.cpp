/*
 * Looks up the animator at each trigger instead of keeping it, so Awake has nothing to prepare.
 */
#include "game/track/checkpoints/crash_checkpoint.h"

#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"

void CrashCheckpoint::Describe(engine::TypeBuilder<CrashCheckpoint>&) {}

void CrashCheckpoint::Triggered() {
  if (engine::Animator* animator = Owner().GetComponent<engine::Animator>()) animator->SetTrigger("crash");
}
