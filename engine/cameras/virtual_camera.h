#pragma once
// VirtualCamera: a shot placed by its body (its own transform, or a follow
// offset from a target), aimed by its aim (its own transform, or at a look-at
// target), with its own lens or none. A camera with a body or an aim moves its
// own transform to the pose it computes at each update, so the object always
// shows where the shot is; damping works from the last computed state, never
// from the transform. Without a follow (look-at) target the body (aim) holds
// where it was.

#include "engine/cameras/camera_body.h"
#include "engine/cameras/camera_state.h"
#include "engine/cameras/virtual_camera_base.h"
#include "engine/core/ref.h"
#include "engine/scene/reflection.h"

namespace engine {

class SceneObject;

class VirtualCamera final : public VirtualCameraBase {
 public:
  static void Describe(TypeBuilder<VirtualCamera>& t);

  Ref<SceneObject> follow;
  Ref<SceneObject> lookAt;
  CameraBody body;
  CameraAim aim;
  bool useLens = false;  // false: the driven camera keeps its own lens
  Lens lens;

 protected:
  CameraState ComputeState(Vec3 worldUp, float deltaTime) override;

 private:
  Vec3 BodyPosition(Vec3 worldUp, float deltaTime) const;
  Quat AimRotation(Vec3 position, Vec3 worldUp, float deltaTime) const;
};

}  // namespace engine
