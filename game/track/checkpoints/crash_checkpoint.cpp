/*
 * Plays the crash feedback; sound and animator are both optional, while the haptic plays
 * regardless.
 */
#include "game/track/checkpoints/crash_checkpoint.h"

#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "game/presentation/haptics/haptic_manager.h"

void CrashCheckpoint::Describe(engine::TypeBuilder<CrashCheckpoint>& t) {
  t.Field<&CrashCheckpoint::triggerSfx>("triggerSfx");
}

void CrashCheckpoint::Triggered() {
  if (triggerSfx) triggerSfx->Play();
  // Looked up at each hit rather than stored, so the component needs no set-up step.
  if (engine::Animator* animator = Owner().GetComponent<engine::Animator>()) animator->SetTrigger("crash");
  HapticManager::PlayHaptic(HapticManager::HapticType::MEDIUM);
}
