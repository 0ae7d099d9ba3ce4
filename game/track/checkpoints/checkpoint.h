#pragma once
// Checkpoint: a gate the runner passes on the track; a crash slide ends at the
// next one. One under a goal segment is the goal's checkpoint.

#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/presentation/audio_sfx.h"

class Checkpoint final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Checkpoint>& t);

  /// Finds the animator and whether the checkpoint lies below a goal segment.
  void Awake() override;
  /// The runner passed it: its sound, animator trigger "check", a MEDIUM haptic.
  void OnPassed();
  bool IsGoal() const { return isGoal_; }

  std::shared_ptr<AudioSfx> triggerSfx;

 private:
  engine::Ref<engine::Animator> animator_;
  bool isGoal_ = false;
};
