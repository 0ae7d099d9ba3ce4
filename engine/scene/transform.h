#pragma once
// Transform: the local pose of a scene object relative to its parent, with the
// world pose computed on demand and cached until the object or a parent moves.

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& Owner() const { return owner_; }
  /// The parent's transform, or nullptr for a root.
  Transform* Parent() const;

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalPose(Vec3 position, Quat rotation);
  Vec3 LocalEulerAngles() const { return ToEulerDegrees(localRotation_); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(EulerDegrees(degrees)); }

  Vec3 Position() const;
  Quat Rotation() const;
  /// World scale along the local axes (approximate under skewing parents).
  Vec3 LossyScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);
  Vec3 EulerAngles() const { return ToEulerDegrees(Rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(EulerDegrees(degrees)); }

  Vec3 Forward() const;
  Vec3 Up() const;
  Vec3 Right() const;

  const Mat4& LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const;         // rotation only
  Vec3 InverseTransformDirection(Vec3 world) const;  // rotation only
  Vec3 TransformVector(Vec3 local) const;            // rotation and scale

  void Translate(Vec3 delta, bool worldSpace = false);
  void Rotate(Vec3 eulerDegrees, bool worldSpace = false);
  void LookAt(Vec3 worldTarget, Vec3 worldUp = kUp);

  /// Moves under a new parent (nullptr: to the scene root). With keepWorldPose the
  /// world pose is kept and the local pose recomputed; otherwise the local pose is kept.
  void SetParent(Transform* parent, bool keepWorldPose = true);

  /// Bumped whenever the world pose may have changed (own or a parent's move).
  std::uint64_t Version() const { return version_; }

 private:
  friend class SceneObject;
  friend class Runtime;
  friend class TreeCloner;
  void MarkDirty();

  SceneObject& owner_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 localScale_{1.0f};
  mutable Mat4 localToWorld_{1.0f};
  mutable bool dirty_ = true;
  std::uint64_t version_ = 1;
};

}  // namespace engine
