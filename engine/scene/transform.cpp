/*
 * Stores the local position, rotation and scale and derives world values from them by walking up
 * the parents. Local setters end in MarkDirty, which flags the whole subtree, and LocalToWorld
 * rebuilds a flagged matrix on the next read. World setters convert their input into the parent's
 * space and then go through the local setters. Only the matrix is cached; world rotation and scale
 * are worked out on each call. SetParent also moves ownership of the object through the runtime
 * and refreshes its active state.
 */
#include "engine/scene/transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {

Transform* Transform::Parent() const {
  SceneObject* parent = owner_.Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

// There is no early return for an already dirty node: version_ has to rise on every descendant at
// each move, even if its matrix is stale already. The cost grows with the size of the subtree.
void Transform::MarkDirty() {
  ++version_;
  dirty_ = true;
  for (const auto& child : owner_.Children()) child->GetTransform().MarkDirty();
}

void Transform::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  MarkDirty();
}

void Transform::SetLocalRotation(Quat rotation) {
  // Normalizing here stops rounding errors from building up over many small rotations.
  localRotation_ = glm::normalize(rotation);
  MarkDirty();
}

void Transform::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  MarkDirty();
}

void Transform::SetLocalPose(Vec3 position, Quat rotation) {
  localPosition_ = position;
  localRotation_ = glm::normalize(rotation);
  MarkDirty();
}

const Mat4& Transform::LocalToWorld() const {
  if (dirty_) {
    // Read right to left: scale, then rotate, then translate. Point (1,0,0) with scale 2, no
    // rotation and position (5,0,0) lands on (7,0,0).
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    const Transform* parent = Parent();
    localToWorld_ = parent ? parent->LocalToWorld() * local : local;
    dirty_ = false;
  }
  return localToWorld_;
}

// Inverted anew on each call. It needs a non-zero scale on every axis, inherited scales included.
Mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 Transform::Position() const { return Vec3(LocalToWorld()[3]); }

// Built from quaternions rather than taken from the matrix, so scale and skew do not enter.
Quat Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent ? glm::normalize(parent->Rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  // A per-axis product that ignores rotation: parent (2,1,1) over local (1,3,1) gives (2,3,1)
  // however the child is turned.
  return parent ? parent->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(Vec3 position) {
  const Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  const Transform* parent = Parent();
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
  const Transform* parent = Parent();
  if (!parent) {
    SetLocalPose(position, rotation);
    return;
  }
  // Sets both parts through one call, so the subtree is marked once rather than twice.
  SetLocalPose(parent->InverseTransformPoint(position), glm::inverse(parent->Rotation()) * rotation);
}

Vec3 Transform::Forward() const { return Rotation() * kForward; }
Vec3 Transform::Up() const { return Rotation() * kUp; }
Vec3 Transform::Right() const { return Rotation() * kRight; }

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1.0f)); }
Vec3 Transform::InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocal() * Vec4(world, 1.0f)); }
Vec3 Transform::TransformDirection(Vec3 local) const { return Rotation() * local; }
Vec3 Transform::InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }
// With w = 0 the matrix's translation drops out; TransformPoint passes 1 to include it.
Vec3 Transform::TransformVector(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 0.0f)); }

void Transform::Translate(Vec3 delta, bool worldSpace) {
  if (worldSpace) {
    SetPosition(Position() + delta);
  } else {
    SetLocalPosition(localPosition_ + localRotation_ * delta);
  }
}

void Transform::Rotate(Vec3 eulerDegrees, bool worldSpace) {
  const Quat delta = EulerDegrees(eulerDegrees);
  if (worldSpace) {
    // Multiplying on the left turns about world axes, on the right about the object's own axes.
    SetRotation(delta * Rotation());
  } else {
    SetLocalRotation(localRotation_ * delta);
  }
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
  const Vec3 direction = worldTarget - Position();
  // A target at the object's own position gives no direction, so the rotation stays as it was.
  if (glm::length(direction) < 1e-6f) return;
  SetRotation(LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  SceneObject* newParent = parent ? &parent->Owner() : nullptr;
  if (newParent == owner_.Parent()) return;
  if (newParent && (newParent == &owner_ || newParent->IsChildOf(owner_))) {
    Log::Error("Cannot parent \"{}\" under itself or one of its children", owner_.Name());
    return;
  }
  // World values and the scene are read while the old parent is still linked, since they depend on
  // that chain.
  const Vec3 worldPosition = Position();
  const Quat worldRotation = Rotation();
  const Vec3 worldScale = LossyScale();

  Runtime& runtime = owner_.GetRuntime();
  Scene* scene = owner_.GetScene();
  std::unique_ptr<SceneObject> self = runtime.DetachObject(owner_);
  if (newParent) {
    self->parent_ = newParent;
    newParent->children_.push_back(std::move(self));
  } else {
    runtime.AttachRoot(std::move(self), scene ? *scene : runtime.ActiveScene());
  }

  if (keepWorldPose) {
    const Vec3 parentScale = newParent ? newParent->GetTransform().LossyScale() : Vec3(1.0f);
    for (int axis = 0; axis < 3; ++axis) {
      // A zero parent scale cannot be undone; keep the local scale finite.
      const float s = std::abs(parentScale[axis]) < 1e-6f ? 1.0f : parentScale[axis];
      // World scale 6 under a parent of scale 2 becomes local scale 3.
      localScale_[axis] = worldScale[axis] / s;
    }
    MarkDirty();
    SetPose(worldPosition, worldRotation);
  } else {
    MarkDirty();
  }
  // Comes last, so hooks that run because the new parent is active or inactive see the final pose.
  runtime.RefreshActive(owner_);
}

}  // namespace engine
