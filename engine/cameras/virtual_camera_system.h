#pragma once
// VirtualCameraSystem: the runtime service that knows the active virtual
// cameras and brains and steps them at FrameStage::Cameras, after LateUpdate,
// on scaled time: first every active camera that no active mixing camera
// drives, then every brain.

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/runtime.h"

namespace engine {

class CameraBrain;
class VirtualCameraBase;

class VirtualCameraSystem final : public RuntimeService, public FrameSystem {
 public:
  explicit VirtualCameraSystem(Runtime& runtime);
  ~VirtualCameraSystem() override;
  static VirtualCameraSystem& Of(Runtime& runtime) { return runtime.Service<VirtualCameraSystem>(); }

  /// Called by cameras and brains when they become active and enabled, and when they stop.
  void Add(VirtualCameraBase& camera);
  void Remove(VirtualCameraBase& camera);
  void Add(CameraBrain& brain);
  void Remove(CameraBrain& brain);

  /// The camera a brain goes live on: the active camera of highest priority, at
  /// equal priority the one activated last; cameras driven by an active mixing
  /// camera are not candidates. nullptr when there is none.
  VirtualCameraBase* ChooseLive() const;

  /// True when an active, enabled mixing camera on the parent object drives this camera.
  static bool IsDrivenByMixer(const VirtualCameraBase& camera);

  void Step(FrameStage stage) override;

 private:
  Runtime& runtime_;
  std::vector<Ref<VirtualCameraBase>> cameras_;  // activation order, oldest first
  std::vector<Ref<CameraBrain>> brains_;
  std::vector<Ref<VirtualCameraBase>> stepCameras_;  // scratch of Step
  std::vector<Ref<CameraBrain>> stepBrains_;
  std::uint64_t activations_ = 0;
};

}  // namespace engine
