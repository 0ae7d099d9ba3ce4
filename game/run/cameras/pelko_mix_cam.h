#pragma once
// PelkoMixCam: the follow-mix camera of the run. It sits beside a mixing camera
// with two child cameras (0: the low close view, 1: the high wide view) and
// moves their mix smoothly toward WantedMix after every frame's updates. The
// two weights always add up to 1.

#include "engine/cameras/mixing_camera.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class PelkoMixCam final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PelkoMixCam>& t);

  /// Takes the mixing camera on the same object (logged when there is none).
  void Awake() override;
  /// Smooths the mix toward WantedMix (clamped to [0, 1]) on scaled time: at
  /// time scale 0 the mix holds still.
  void LateUpdate() override;

  float SmoothTime() const { return smoothTime; }
  float WantedMix() const { return wantedMix_; }
  /// Any value; the smoothing clamps it to [0, 1].
  void SetWantedMix(float mix) { wantedMix_ = mix; }
  /// The mixing camera on this object, or nullptr.
  engine::MixingCamera* MixingCam() const { return mixingCam_.Get(); }
  /// The current weight of child 1 (the wide view); 0 without a mixing camera.
  float CurrentMix() const;

  /// Child 0 weight = 1 - mix, child 1 weight = mix, mix clamped to [0, 1]
  /// (non-finite as 0) so that the weights add up to 1.
  void SetMix(float mix);
  /// Jumps to mix (clamped to [0, 1]) and makes it the wanted mix; the
  /// smoothing starts again from rest.
  void InstantMix(float mix);
  /// The mixing camera and its children jump to their targets at their next
  /// update instead of damping from where they were.
  void InvalidatePreviousState();

  float smoothTime = 0.5f;

 private:
  engine::Ref<engine::MixingCamera> mixingCam_;
  float wantedMix_ = 0.0f;
  float mixVelocity_ = 0.0f;
};
