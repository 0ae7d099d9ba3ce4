#pragma once
// How a virtual camera places itself (its body) and where it looks (its aim).

#include "engine/core/math.h"
#include "engine/scene/reflection.h"

namespace engine {

enum class CameraBodyKind {
  None,               // the camera's own transform
  Transposer,         // follow target + followOffset, damped
  OrbitalTransposer,  // as Transposer, the offset turned by heading degrees about world up
};

/// The frame in which the follow offset and the damping axes are expressed.
enum class TransposerBinding {
  LockToTarget,             // the follow target's rotation
  LockToTargetWithWorldUp,  // the follow target's heading only (no pitch or roll)
  WorldSpace,               // the world axes
};

enum class CameraAimKind {
  None,    // the camera's own transform
  LookAt,  // keep the look-at target in the centre of the view, damped
};

template <>
struct EnumNames<CameraBodyKind> {
  static EnumInfo Make();
};
template <>
struct EnumNames<TransposerBinding> {
  static EnumInfo Make();
};
template <>
struct EnumNames<CameraAimKind> {
  static EnumInfo Make();
};

struct CameraBody {
  static void Describe(TypeBuilder<CameraBody>& t);

  CameraBodyKind kind = CameraBodyKind::None;
  TransposerBinding binding = TransposerBinding::LockToTargetWithWorldUp;
  Vec3 followOffset{0.0f, 2.0f, -6.0f};
  Vec3 damping{1.0f, 1.0f, 1.0f};  // seconds per axis of the binding frame
  float heading = 0.0f;            // degrees about world up (OrbitalTransposer)
};

struct CameraAim {
  static void Describe(TypeBuilder<CameraAim>& t);

  CameraAimKind kind = CameraAimKind::None;
  float headingDamping = 0.5f;  // seconds
  float pitchDamping = 0.5f;    // seconds
};

}  // namespace engine
