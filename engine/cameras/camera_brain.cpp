/*
 * Decides which virtual camera is shown and writes its pose and lens to the driven object.
 * UpdateBrain runs the sequence: GoLive when the choice changes, then Apply with either the live
 * state or a mix. Apply records what was shown in output_, which seeds the next blend; until it
 * holds a state, going live is a cut.
 */
#include "engine/cameras/camera_brain.h"

#include "engine/cameras/virtual_camera_base.h"
#include "engine/cameras/virtual_camera_system.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {

void CameraBrain::Describe(TypeBuilder<CameraBrain>& t) {
  t.Field<&CameraBrain::defaultBlend>("defaultBlend");
  t.Field<&CameraBrain::customBlends>("customBlends");
}

float CameraBrain::BlendWeight() const {
  return blend_ ? blend_->curve.Weight(blend_->elapsed / blend_->curve.duration) : 1.0f;
}

CameraBlend CameraBrain::BlendFor(std::string_view from, std::string_view to) const {
  if (customBlends) {
    if (const CameraBlend* found = customBlends->Find(from, to)) return *found;
  }
  return defaultBlend;
}

Camera* CameraBrain::DrivenCamera() {
  // The lens is read before Apply first writes to this camera. Read later, it could be the lens of
  // some virtual camera.
  if (!camera_) {
    camera_ = Ref<Camera>(GetComponent<Camera>());
    if (camera_) baseLens_ = {camera_->fieldOfView, camera_->nearClip, camera_->farClip};
  }
  return camera_.Get();
}

void CameraBrain::OnEnable() { VirtualCameraSystem::Of(GetRuntime()).Add(*this); }

void CameraBrain::OnDisable() {
  if (VirtualCameraSystem* system = GetRuntime().FindService<VirtualCameraSystem>()) system->Remove(*this);
}

void CameraBrain::UpdateBrain(const VirtualCameraSystem& system, float deltaTime) {
  // Called for its effect on baseLens_, which the mix below reads before Apply looks the camera
  // up.
  DrivenCamera();
  VirtualCameraBase* chosen = system.ChooseLive();
  if (chosen != live_.Get()) GoLive(chosen);
  if (!live_) return;

  const CameraState target = live_->State();
  if (!blend_) {
    Apply(target);
    return;
  }
  Blend& blend = *blend_;
  // A blend begun in this same update already advances by this frame: with a 1 s curve and a 0.1 s
  // frame, the first mix shown is at 0.1, not at 0.
  if (deltaTime > 0.0f) blend.elapsed += deltaTime;
  if (blend.elapsed >= blend.curve.duration) {
    blend_.reset();
    Apply(target);
    return;
  }
  // Once the outgoing camera is gone or disabled, fromState keeps the last state copied here.
  if (VirtualCameraBase* from = blend.from.Get(); from && from->IsActiveAndEnabled()) {
    blend.fromState = from->State();
  }
  Apply(BlendStates(blend.fromState, target, BlendWeight(), baseLens_));
}

void CameraBrain::GoLive(VirtualCameraBase* camera) {
  VirtualCameraBase* outgoing = live_.Get();
  live_ = Ref<VirtualCameraBase>(camera);
  if (!camera) {  // nothing to show: the camera stays where it is
    blend_.reset();
    return;
  }
  const std::string& name = camera->Owner().Name();
  // Must come before lastLiveName_ is overwritten. That name outlives a spell with no live camera,
  // so the next switch still finds its authored pair.
  const CameraBlend curve = BlendFor(lastLiveName_, name);
  lastLiveName_ = name;
  if (!output_ || curve.IsCut()) {
    blend_.reset();
    return;
  }
  // Mid-blend (or once the outgoing camera is off) the start is what is on screen now, frozen.
  const bool fromLive = outgoing && !blend_ && outgoing->IsActiveAndEnabled();
  blend_ = Blend{fromLive ? Ref<VirtualCameraBase>(outgoing) : Ref<VirtualCameraBase>(), *output_, curve, 0.0f};
}

void CameraBrain::Apply(const CameraState& state) {
  output_ = state;
  GetTransform().SetPose(state.position, state.rotation);
  if (Camera* camera = DrivenCamera()) {
    // A state without a lens puts the base lens back, undoing what an earlier shot set.
    const Lens lens = state.lens.value_or(baseLens_);
    camera->fieldOfView = lens.fieldOfView;
    camera->nearClip = lens.nearClip;
    camera->farClip = lens.farClip;
  }
}

}  // namespace engine
