/*
 * Adds the concrete camera components and the blend table to the type registry. VirtualCameraBase
 * is abstract and is not added itself; the two camera types bring in its fields through Base in
 * their Describe.
 */
#include "engine/cameras/register_camera_types.h"

#include "engine/cameras/camera_blend_table.h"
#include "engine/cameras/camera_brain.h"
#include "engine/cameras/camera_impulse_listener.h"
#include "engine/cameras/camera_impulse_source.h"
#include "engine/cameras/mixing_camera.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/scene/reflection.h"

namespace engine {

void RegisterCameraTypes() {
  TypeRegistry& registry = Registry();
  registry.Add<VirtualCamera>();
  registry.Add<MixingCamera>();
  registry.Add<CameraBrain>();
  registry.Add<CameraBlendTable>();
  registry.Add<CameraImpulseSource>();
  registry.Add<CameraImpulseListener>();
}

}  // namespace engine
