#pragma once
// VirtualCameraBase: a camera shot the brain can go live on. Each frame at
// FrameStage::Cameras the camera system updates every active virtual camera
// (a mixing camera updates its own children), then the brains choose and blend.

#include <cstdint>

#include "engine/cameras/camera_state.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace engine {

class VirtualCameraBase : public Component {
 public:
  static void Describe(TypeBuilder<VirtualCameraBase>& t);

  /// The brain goes live on the active camera of highest priority; at equal
  /// priority on the one activated last.
  int priority = 10;

  /// The state of the last update, impulse offsets included.
  const CameraState& State() const { return state_; }

  /// Whether the next update damps from the state the camera holds (true) or
  /// jumps straight to where its targets want it (false). False until the
  /// first update.
  bool PreviousStateIsValid() const { return previousStateValid_; }
  virtual void SetPreviousStateValid(bool valid) { previousStateValid_ = valid; }
  void InvalidatePreviousState() { SetPreviousStateValid(false); }

  /// Takes other's last state as this camera's previous one and marks it
  /// valid, so the next update damps from where other was filming. When other
  /// has no valid state (never updated since its reset) nothing changes.
  void ContinueFrom(const VirtualCameraBase& other);

  /// Computes this frame's state. A deltaTime of 0 or less (time scale 0)
  /// takes no damping step; a camera whose previous state is invalid still
  /// jumps to its targets.
  void UpdateState(Vec3 worldUp, float deltaTime);

  /// Larger for later activations; 0 while the camera has never been active.
  std::uint64_t ActivationOrder() const { return activationOrder_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// The state before impulses. RawState() holds the last one (valid when PreviousStateIsValid()).
  virtual CameraState ComputeState(Vec3 worldUp, float deltaTime) = 0;
  const CameraState& RawState() const { return rawState_; }

 private:
  friend class VirtualCameraSystem;

  CameraState rawState_;
  CameraState state_;
  bool previousStateValid_ = false;
  std::uint64_t activationOrder_ = 0;
};

}  // namespace engine
