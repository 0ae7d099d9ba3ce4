/*
 * Place derives the object's world pose from its UI parent's screen position and the active
 * camera, then cancels the parent's scale. Without a camera or a parent it leaves the transform as
 * it was.
 */
#include "game/screens/gifts/camera_stage.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void CameraStage::Describe(engine::TypeBuilder<CameraStage>& t) {
  t.Field<&CameraStage::distance>("distance").Range(0.1, 1000);
  t.Field<&CameraStage::turn>("turn");
}

void CameraStage::Place() {
  const engine::Camera* camera = engine::Camera::Active(GetRuntime());
  engine::Transform& transform = Owner().GetTransform();
  const engine::Transform* parent = transform.Parent();
  if (!camera || !parent) return;
  const engine::Vec3 screen = parent->Position();
  const engine::Transform& lens = camera->Owner().GetTransform();
  // Facing the camera: the models' front (+z) looks back along the camera's forward.
  const engine::Quat facing = lens.Rotation() * engine::EulerDegrees({0.0f, 180.0f, 0.0f});
  transform.SetPose(camera->ScreenToWorldPoint({screen.x, screen.y, distance}), facing * engine::EulerDegrees(turn));
  // Local scale times parent scale has to give 1, so a parent scale of 0.5 needs 2. An axis scaled
  // to zero gets 1, which avoids a division by zero.
  const engine::Vec3 parentScale = parent->LossyScale();
  transform.SetLocalScale({parentScale.x != 0.0f ? 1.0f / parentScale.x : 1.0f,
                           parentScale.y != 0.0f ? 1.0f / parentScale.y : 1.0f,
                           parentScale.z != 0.0f ? 1.0f / parentScale.z : 1.0f});
}
