/*
 * Drives a mixing camera with one number from 0 to 1. Awake finds that camera on the same object,
 * SetMix writes the number as two weights, and LateUpdate eases it toward wantedMix_.
 */
#include "game/run/cameras/pelko_mix_cam.h"

#include <algorithm>
#include <cmath>

#include "engine/core/damped_smoothing.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

namespace {

// NaN would pass through clamp, so any non-finite mix becomes 0; 1.7 becomes 1.
float ClampMix(float mix) { return std::isfinite(mix) ? std::clamp(mix, 0.0f, 1.0f) : 0.0f; }

}  // namespace

void PelkoMixCam::Describe(engine::TypeBuilder<PelkoMixCam>& t) {
  t.Field<&PelkoMixCam::smoothTime>("smoothTime").Range(0.0f, 10.0f);
}

void PelkoMixCam::Awake() {
  mixingCam_ = engine::Ref<engine::MixingCamera>(GetComponent<engine::MixingCamera>());
  if (!mixingCam_) engine::Log::Error("PelkoMixCam on {}: no mixing camera on the same object", Owner().Name());
}

float PelkoMixCam::CurrentMix() const { return mixingCam_ ? mixingCam_->Weight(1) : 0.0f; }

void PelkoMixCam::SetMix(float mix) {
  if (!mixingCam_) return;
  mix = ClampMix(mix);
  // The weights add up to 1: a mix of 0.25 gives 0.75 and 0.25. CurrentMix reads the second one
  // back.
  mixingCam_->SetWeight(0, 1.0f - mix);
  mixingCam_->SetWeight(1, mix);
}

void PelkoMixCam::InstantMix(float mix) {
  mixVelocity_ = 0.0f;
  mix = ClampMix(mix);
  // Set along with the weights, or the next LateUpdate would ease away from the new mix.
  wantedMix_ = mix;
  SetMix(mix);
}

void PelkoMixCam::InvalidatePreviousState() {
  if (mixingCam_) mixingCam_->InvalidatePreviousState();
}

void PelkoMixCam::LateUpdate() {
  if (!mixingCam_) return;
  const float deltaTime = GetRuntime().GetClock().DeltaTime();
  // The weight itself holds the smoothing position; mixVelocity_ keeps the speed between frames.
  SetMix(engine::SmoothDamp(CurrentMix(), ClampMix(wantedMix_), mixVelocity_, smoothTime, deltaTime));
}
