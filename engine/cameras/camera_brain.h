#pragma once
// CameraBrain: sits on the object of the rendering Camera and drives it from
// the virtual cameras. Each frame it goes live on the camera the camera system
// chooses; when that changes it blends from the outgoing camera's current state
// (live, while the outgoing camera is still active; otherwise as it last was)
// with the blend authored for the pair, or the default blend. A switch in the
// middle of a blend starts from the mixed state shown at that moment. Blends
// progress on scaled time: at time scale 0 they hold still.
//
// The brain moves its object's transform and, when the object has a Camera,
// sets that camera's lens.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/cameras/camera_blend.h"
#include "engine/cameras/camera_blend_table.h"
#include "engine/cameras/camera_state.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace engine {

class Camera;
class VirtualCameraBase;
class VirtualCameraSystem;

class CameraBrain final : public Component {
 public:
  static void Describe(TypeBuilder<CameraBrain>& t);

  CameraBlend defaultBlend;
  std::shared_ptr<CameraBlendTable> customBlends;  // may be none

  /// The live virtual camera, or nullptr while there is none.
  VirtualCameraBase* ActiveCamera() const { return live_.Get(); }
  bool IsBlending() const { return blend_.has_value(); }
  /// The live camera's weight in what the brain shows: from 0 to 1 over a
  /// blend, 1 when not blending.
  float BlendWeight() const;
  /// The state given to the camera in the last update; none before the first.
  const std::optional<CameraState>& Output() const { return output_; }
  /// The blend for a switch from the camera object named from to the one named to.
  CameraBlend BlendFor(std::string_view from, std::string_view to) const;

  /// Chooses the live camera, advances the blend and moves the camera object.
  /// The camera system calls it at FrameStage::Cameras.
  void UpdateBrain(const VirtualCameraSystem& system, float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Blend {
    Ref<VirtualCameraBase> from;  // none once the blend starts from a frozen state
    CameraState fromState;        // the outgoing state as last seen
    CameraBlend curve;
    float elapsed = 0.0f;
  };

  /// The Camera on this object. Its lens as found the first time serves the
  /// virtual cameras that have none.
  Camera* DrivenCamera();
  void GoLive(VirtualCameraBase* camera);
  void Apply(const CameraState& state);

  Ref<VirtualCameraBase> live_;
  std::string lastLiveName_;  // the "from" of the next switch's blend rule
  std::optional<Blend> blend_;
  std::optional<CameraState> output_;
  Ref<Camera> camera_;
  Lens baseLens_;
};

}  // namespace engine
