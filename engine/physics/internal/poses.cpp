/*
 * Builds rigid Bullet poses from engine transforms, with the collider's centre as origin; neither
 * pose carries a scale.
 */
#include "engine/physics/internal/poses.h"

#include "engine/physics/collider.h"
#include "engine/physics/internal/convert.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_internal {

btTransform ColliderPose(const Collider& collider) {
  const Transform& transform = collider.GetTransform();
  return ToBt(transform.TransformPoint(collider.Center()), transform.Rotation());
}

btTransform PartPose(const Collider& collider, const Rigidbody& body) {
  const Transform& bodyTransform = body.GetTransform();
  // The inverse rotation turns world offsets into body axes: for a body turned 90 degrees about y,
  // a world offset of (0, 0, -1) becomes (1, 0, 0).
  const Quat toBody = glm::inverse(bodyTransform.Rotation());
  const Transform& transform = collider.GetTransform();
  return ToBt(toBody * (transform.TransformPoint(collider.Center()) - bodyTransform.Position()),
              toBody * transform.Rotation());
}

}  // namespace engine::physics_internal
