/*
 * Adds the camera component types to the engine's global type registry; nothing here creates a
 * camera or touches a scene.
 */
#include "game/run/cameras/run_camera_types.h"

#include "engine/scene/reflection.h"
#include "game/run/cameras/camera_system.h"
#include "game/run/cameras/camera_system_collection.h"
#include "game/run/cameras/pelko_mix_cam.h"

void RegisterRunCameraTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<CameraSystem>();
  registry.Add<CameraSystemCollection>();
  registry.Add<PelkoMixCam>();
}
