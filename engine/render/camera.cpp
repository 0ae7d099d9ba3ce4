/*
 * Turns the lens fields and the object's transform into view and projection matrices, and converts
 * points between world, viewport and screen space. Projecting and unprojecting both take their
 * lens from UsableLens, so they agree even when the fields hold bad values. Enabling or disabling
 * a camera marks the runtime's kept active camera as stale, so the next Active call searches
 * again.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/active_cameras.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {

EnumInfo EnumNames<CameraProjection>::Make() { return {{{"Perspective", 0}, {"Orthographic", 1}}}; }

EnumInfo EnumNames<CameraClearFlags>::Make() {
  return {{{"Sky", 0}, {"SolidColor", 1}, {"DepthOnly", 2}, {"Nothing", 3}}};
}

void Camera::Describe(TypeBuilder<Camera>& t) {
  t.Field<&Camera::projection>("projection");
  t.Field<&Camera::fieldOfView>("fieldOfView").Range(0.01, 179.9);
  t.Field<&Camera::orthographicSize>("orthographicSize").Range(0.0001, 1e6);
  t.Field<&Camera::nearClip>("nearClip");
  t.Field<&Camera::farClip>("farClip");
  t.Field<&Camera::clearFlags>("clearFlags");
  t.Field<&Camera::backgroundColor>("backgroundColor");
  t.Field<&Camera::depth>("depth");
}

namespace {

constexpr float kMinNear = 0.001f;

float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

struct Lens {
  float nearClip, farClip, fieldOfView, size;
};

// A lens that always gives a valid projection; orthographic cameras may keep a
// near plane at or behind the camera.
Lens UsableLens(const Camera& camera) {
  Lens lens;
  // Finite runs first because clamp and max let NaN through: with NaN as their first argument
  // every comparison is false.
  lens.fieldOfView = std::clamp(Finite(camera.fieldOfView, 60.0f), 0.01f, 179.9f);
  lens.size = std::max(Finite(camera.orthographicSize, 5.0f), 0.0001f);
  lens.nearClip = Finite(camera.nearClip, 0.3f);
  if (camera.projection == CameraProjection::Perspective) lens.nearClip = std::max(lens.nearClip, kMinNear);
  lens.farClip = Finite(camera.farClip, 1000.0f);
  // The gap grows with the near plane, as a fixed 0.001 would be lost to float rounding at large
  // values. Near 0.3 with far 0.1 gives far 0.301; near 100 needs at least 100.1.
  lens.farClip = std::max(lens.farClip, lens.nearClip + std::max(std::abs(lens.nearClip) * 1e-3f, kMinNear));
  return lens;
}

}  // namespace

// At least one pixel a side keeps Aspect and ScreenToWorldPoint from dividing by zero.
void Camera::SetPixelSize(IVec2 size) { pixelSize_ = glm::max(size, IVec2(1)); }

float Camera::Aspect() const { return static_cast<float>(pixelSize_.x) / static_cast<float>(pixelSize_.y); }

Mat4 Camera::ViewMatrix() const {
  const Transform& transform = GetTransform();
  // Built from position and rotation only, so the object's own scale does not stretch the view.
  const Mat4 cameraToWorld = glm::translate(Mat4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
  // The camera's forward is +z; OpenGL's view space looks down -z.
  return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

Mat4 Camera::ProjectionMatrix() const {
  const Lens lens = UsableLens(*this);
  if (projection == CameraProjection::Orthographic) {
    const float halfWidth = lens.size * Aspect();
    return glm::ortho(-halfWidth, halfWidth, -lens.size, lens.size, lens.nearClip, lens.farClip);
  }
  return glm::perspective(glm::radians(lens.fieldOfView), Aspect(), lens.nearClip, lens.farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec4 clip = ViewProjectionMatrix() * Vec4(world, 1.0f);
  float w = clip.w;
  // In perspective, w is 0 for a point level with the camera; this keeps its sign and avoids
  // dividing by zero.
  if (std::abs(w) < 1e-6f) w = w < 0.0f ? -1e-6f : 1e-6f;
  const Transform& transform = GetTransform();
  // Measured in world units along forward rather than taken from clip depth, so
  // ViewportToWorldPoint can use it directly.
  const float distance = glm::dot(world - transform.Position(), transform.Forward());
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, distance};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Lens lens = UsableLens(*this);
  // Half the image height at that distance: constant for orthographic, growing with z for
  // perspective. At 60 degrees and z 10 it is 10 * tan(30 degrees), about 5.77, so viewport y 1
  // lies 5.77 above the axis.
  const float halfHeight = projection == CameraProjection::Orthographic
                               ? lens.size
                               : viewport.z * std::tan(glm::radians(lens.fieldOfView) * 0.5f);
  const float halfWidth = halfHeight * Aspect();
  const Vec3 local((viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight, viewport.z);
  const Transform& transform = GetTransform();
  return transform.Position() + transform.Rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 viewport = WorldToViewportPoint(world);
  return {viewport.x * pixelSize_.x, viewport.y * pixelSize_.y, viewport.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint({screen.x / pixelSize_.x, screen.y / pixelSize_.y, screen.z});
}

Camera* Camera::Active(Runtime& runtime) { return ActiveCameras::Of(runtime).Active(); }

// Only a runtime that has answered Camera::Active keeps an answer to forget.
void Camera::OnEnable() {
  if (ActiveCameras* cameras = GetRuntime().FindService<ActiveCameras>()) cameras->Invalidate();
}

void Camera::OnDisable() {
  if (ActiveCameras* cameras = GetRuntime().FindService<ActiveCameras>()) cameras->Invalidate();
}

}  // namespace engine
