#pragma once
// SimpleCameraShakeManager: plays named camera shakes. At start-up it takes the
// main camera and registers every impulse source on its own object and below
// (inactive ones included) under the name of the source's scene object; a
// shake makes that source emit at the main camera, jolting it down along the
// camera's own up axis. The source's signal decides strength and length.

#include <map>
#include <string>

#include "engine/cameras/camera_impulse_source.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "game/framework/core/singleton.h"

namespace PelkoBase {

class SimpleCameraShakeManager final : public Singleton<SimpleCameraShakeManager> {
 public:
  /// Plays the shake named key; a key without a source does nothing and logs
  /// nothing. The main camera is taken again when the one taken at start-up is
  /// gone (the manager outlives scene loads); with none, nothing plays (logged).
  void Shake(const std::string& key);

  /// The registered sources by name.
  const std::map<std::string, engine::Ref<engine::CameraImpulseSource>>& Shakes() const { return shakes; }

 protected:
  void OnAwake() override;

 private:
  engine::Ref<engine::Camera> camera;
  std::map<std::string, engine::Ref<engine::CameraImpulseSource>> shakes;
};

}  // namespace PelkoBase
