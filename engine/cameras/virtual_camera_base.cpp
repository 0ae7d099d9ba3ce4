/*
 * Updates a virtual camera and keeps two states: the raw one that damping continues from, and the
 * published one with impulse offsets added. Enabling and disabling enters the camera in the camera
 * system and takes it out.
 */
#include "engine/cameras/virtual_camera_base.h"

#include <cmath>

#include "engine/cameras/camera_impulse_listener.h"
#include "engine/cameras/virtual_camera_system.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {

void VirtualCameraBase::Describe(TypeBuilder<VirtualCameraBase>& t) {
  t.Field<&VirtualCameraBase::priority>("priority");
}

void VirtualCameraBase::UpdateState(Vec3 worldUp, float deltaTime) {
  if (!std::isfinite(deltaTime)) deltaTime = 0.0f;
  rawState_ = ComputeState(worldUp, deltaTime);
  // Set only after ComputeState, which must still see whether the previous state was valid.
  previousStateValid_ = true;
  state_ = rawState_;
  if (CameraImpulseListener* listener = GetComponent<CameraImpulseListener>();
      listener && listener->IsActiveAndEnabled()) {
    state_.position += listener->OffsetAt(rawState_.position);
  }
}

void VirtualCameraBase::ContinueFrom(const VirtualCameraBase& other) {
  if (!other.previousStateValid_) return;
  // Only the raw state is taken over; State() keeps its old value until the next update.
  rawState_ = other.rawState_;
  SetPreviousStateValid(true);
}

void VirtualCameraBase::OnEnable() { VirtualCameraSystem::Of(GetRuntime()).Add(*this); }

void VirtualCameraBase::OnDisable() {
  if (VirtualCameraSystem* system = GetRuntime().FindService<VirtualCameraSystem>()) system->Remove(*this);
}

}  // namespace engine
