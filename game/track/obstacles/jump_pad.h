#pragma once
// JumpPad: throws the runner into a hop over `jumpDistance` units of track.

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/track/obstacles/track_jump.h"

class JumpPad final : public TrackJump {
 public:
  static void Describe(engine::TypeBuilder<JumpPad>& t) { t.Base<TrackJump>(); }

  /// Also finds the pad's animator.
  void Awake() override {
    TrackJump::Awake();
    animator = Owner().GetComponentInChildren<engine::Animator>(true);
  }

  /// The runner took off from the pad: its sound and animator trigger "activate".
  void Activate() {
    if (triggerSfx) triggerSfx->Play();
    if (animator) animator->SetTrigger("activate");
  }
  float JumpDistance() const { return jumpDistance; }

 private:
  engine::Ref<engine::Animator> animator;
};
