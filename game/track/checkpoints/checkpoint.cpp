/*
 * Looks up its animator and goal status once in Awake, then plays the feedback when passed.
 */
#include "game/track/checkpoints/checkpoint.h"

#include "engine/scene/scene_object.h"
#include "game/presentation/haptics/haptic_manager.h"
#include "game/run/segments/segment_goal.h"

void Checkpoint::Describe(engine::TypeBuilder<Checkpoint>& t) { t.Field<&Checkpoint::triggerSfx>("triggerSfx"); }

void Checkpoint::Awake() {
  animator_ = Owner().GetComponentInChildren<engine::Animator>(true);
  // Decided only here, so moving the checkpoint under another parent later does not change IsGoal.
  isGoal_ = Owner().GetComponentInParent<SegmentGoal>(true) != nullptr;
}

void Checkpoint::OnPassed() {
  if (triggerSfx) triggerSfx->Play();
  if (animator_) animator_->SetTrigger("check");
  HapticManager::PlayHaptic(HapticManager::HapticType::MEDIUM);
}
