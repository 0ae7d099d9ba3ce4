/*
 * Keeps the registered cameras and brains and steps the cameras first, so that brains choose among
 * states already computed for the frame. The order of the camera list doubles as activation order,
 * which decides ties in priority.
 */
#include "engine/cameras/virtual_camera_system.h"

#include <algorithm>

#include "engine/cameras/camera_brain.h"
#include "engine/cameras/mixing_camera.h"
#include "engine/cameras/virtual_camera_base.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

template <class T>
void Erase(std::vector<Ref<T>>& list, const T& item) {
  // Refs that have gone null are dropped in the same pass.
  std::erase_if(list, [&](const Ref<T>& ref) { return !ref || ref.Get() == &item; });
}

}  // namespace

VirtualCameraSystem::VirtualCameraSystem(Runtime& runtime) : runtime_(runtime) {
  runtime_.AddFrameSystem(FrameStage::Cameras, *this);
}

VirtualCameraSystem::~VirtualCameraSystem() { runtime_.RemoveFrameSystem(*this); }

void VirtualCameraSystem::Add(VirtualCameraBase& camera) {
  // Erasing first moves a camera that is added again to the back, so it is listed once and list
  // order keeps matching activationOrder_.
  Erase(cameras_, camera);
  cameras_.emplace_back(&camera);
  camera.activationOrder_ = ++activations_;
}

void VirtualCameraSystem::Remove(VirtualCameraBase& camera) { Erase(cameras_, camera); }

void VirtualCameraSystem::Add(CameraBrain& brain) {
  Erase(brains_, brain);
  brains_.emplace_back(&brain);
}

void VirtualCameraSystem::Remove(CameraBrain& brain) { Erase(brains_, brain); }

// With priorities 10, 20, 20 in list order the third camera wins.
VirtualCameraBase* VirtualCameraSystem::ChooseLive() const {
  VirtualCameraBase* live = nullptr;
  for (const Ref<VirtualCameraBase>& ref : cameras_) {
    VirtualCameraBase* camera = ref.Get();
    if (!camera || !camera->IsActiveAndEnabled() || IsDrivenByMixer(*camera)) continue;
    // Later activations win ties: the list is in activation order.
    if (!live || camera->priority >= live->priority) live = camera;
  }
  return live;
}

bool VirtualCameraSystem::IsDrivenByMixer(const VirtualCameraBase& camera) {
  // Only the direct parent counts, matching the direct children a mixing camera gathers.
  const SceneObject* parent = camera.Owner().Parent();
  const MixingCamera* mixer = parent ? parent->GetComponent<MixingCamera>() : nullptr;
  return mixer && mixer->IsActiveAndEnabled();
}

void VirtualCameraSystem::Step(FrameStage /*stage*/) {
  const float deltaTime = runtime_.GetClock().DeltaTime();
  // Snapshots (a camera or brain may register or leave while stepped), in kept storage.
  stepCameras_.assign(cameras_.begin(), cameras_.end());
  for (const Ref<VirtualCameraBase>& ref : stepCameras_) {
    VirtualCameraBase* camera = ref.Get();
    // Tested at the camera's turn rather than when the snapshot was taken, since an earlier update
    // may have disabled it. A driven camera is left to its mixer; updating it here as well would
    // take a second damping step in one frame.
    if (camera && camera->IsActiveAndEnabled() && !IsDrivenByMixer(*camera)) camera->UpdateState(kUp, deltaTime);
  }
  stepBrains_.assign(brains_.begin(), brains_.end());
  for (const Ref<CameraBrain>& ref : stepBrains_) {
    if (CameraBrain* brain = ref.Get(); brain && brain->IsActiveAndEnabled()) brain->UpdateBrain(*this, deltaTime);
  }
  stepCameras_.clear();
  stepBrains_.clear();
}

}  // namespace engine
