/*
 * Looks up the animator and the goal state once in Awake, so passing needs no search.
 */
#include "game/track/checkpoints/checkpoint.h"

#include "engine/scene/scene_object.h"
#include "game/run/segments/segment_goal.h"

void Checkpoint::Describe(engine::TypeBuilder<Checkpoint>&) {}

void Checkpoint::Awake() {
  animator_ = Owner().GetComponentInChildren<engine::Animator>(true);
  // Read from the parents once; a later move under another segment does not change it.
  isGoal_ = Owner().GetComponentInParent<SegmentGoal>(true) != nullptr;
}

void Checkpoint::OnPassed() {
  if (animator_) animator_->SetTrigger("check");
}
