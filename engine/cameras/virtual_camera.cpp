/*
 * Computes a shot's pose from its follow and look-at targets. ComputeState places the body first,
 * because the aim is taken from the new position, and then moves the object there. Both steps damp
 * from RawState() while the previous state is valid, and otherwise go straight to the wanted
 * value.
 */
#include "engine/cameras/virtual_camera.h"

#include "engine/cameras/camera_damping.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

constexpr float kMinLookDistance = 1e-4f;

Quat BindingFrame(const Transform& target, TransposerBinding binding, Vec3 worldUp) {
  switch (binding) {
    case TransposerBinding::LockToTarget:
      return target.Rotation();
    case TransposerBinding::LockToTargetWithWorldUp: {
      const Vec3 up = glm::normalize(worldUp);
      const Vec3 forward = target.Forward();
      const Vec3 flat = forward - up * glm::dot(forward, up);
      // A target facing straight up or down has no heading to keep, so the frame falls back to one
      // that only maps +y to the given up.
      if (glm::length(flat) < 1e-5f) return glm::rotation(kUp, up);
      return LookRotation(flat, up);
    }
    case TransposerBinding::WorldSpace:
      break;
  }
  return IdentityQuat();
}

}  // namespace

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& t) {
  t.Base<VirtualCameraBase>();
  t.Field<&VirtualCamera::follow>("follow");
  t.Field<&VirtualCamera::lookAt>("lookAt");
  t.Field<&VirtualCamera::body>("body");
  t.Field<&VirtualCamera::aim>("aim");
  t.Field<&VirtualCamera::useLens>("useLens");
  t.Field<&VirtualCamera::lens>("lens");
}

CameraState VirtualCamera::ComputeState(Vec3 worldUp, float deltaTime) {
  CameraState state;
  state.position = BodyPosition(worldUp, deltaTime);
  state.rotation = AimRotation(state.position, worldUp, deltaTime);
  if (useLens) state.lens = lens;
  // With neither a body nor an aim the pose was read from this transform, so there is nothing to
  // write back.
  if (body.kind != CameraBodyKind::None || aim.kind != CameraAimKind::None) {
    GetTransform().SetPose(state.position, state.rotation);
  }
  return state;
}

Vec3 VirtualCamera::BodyPosition(Vec3 worldUp, float deltaTime) const {
  const Transform& own = GetTransform();
  const bool damp = PreviousStateIsValid();
  if (body.kind == CameraBodyKind::None) return own.Position();
  // With no target, a valid previous state wins over the transform.
  if (!follow) return damp ? RawState().position : own.Position();

  const Transform& target = follow->GetTransform();
  Quat frame = BindingFrame(target, body.binding, worldUp);
  // Multiplying on the left turns the bound frame about world up. In WorldSpace with +y up,
  // heading 180 takes offset (0, 2, -6) to (0, 2, 6). The damping axes turn with it, since the
  // same frame goes to DampPosition.
  if (body.kind == CameraBodyKind::OrbitalTransposer) frame = AngleAxis(body.heading, worldUp) * frame;
  const Vec3 wanted = target.Position() + frame * body.followOffset;
  return damp ? DampPosition(RawState().position, wanted, frame, body.damping, deltaTime) : wanted;
}

Quat VirtualCamera::AimRotation(Vec3 position, Vec3 worldUp, float deltaTime) const {
  const Transform& own = GetTransform();
  const bool damp = PreviousStateIsValid();
  if (aim.kind == CameraAimKind::None) return own.Rotation();
  const Quat held = damp ? RawState().rotation : own.Rotation();
  if (!lookAt) return held;
  const Vec3 toTarget = lookAt->GetTransform().Position() - position;
  // Too close to the target, the direction is mostly rounding error or zero, so the rotation is
  // held.
  if (glm::length(toTarget) < kMinLookDistance) return held;
  const Quat wanted = LookRotation(toTarget, worldUp);
  return damp ? DampRotation(held, wanted, worldUp, aim.headingDamping, aim.pitchDamping, deltaTime) : wanted;
}

}  // namespace engine
