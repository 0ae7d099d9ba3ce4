#pragma once
// Camera: the lens through which the renderer draws the 3D scene. The object's
// transform places it: it looks along its forward (+z) axis with its up (+y)
// axis up and its right (+x) axis to the right of the image.
//
// The lens fields are plain data so that a virtual-camera brain can drive them
// each frame (FrameStage::Cameras runs before FrameStage::Render).
//
// Coordinates:
//   viewport  x, y in 0..1 with (0, 0) at the bottom-left of the image, z the
//             distance in front of the camera along its forward axis (world units)
//   screen    the same in pixels of the camera's image, (0, 0) at the bottom-left

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace engine {

class Runtime;

enum class CameraProjection { Perspective, Orthographic };

enum class CameraClearFlags {
  Sky,         // the scene's sky (gradient or colour), then depth
  SolidColor,  // backgroundColor, then depth
  DepthOnly,   // keep colour, clear depth (draws over a lower-depth camera)
  Nothing,     // keep both
};

template <>
struct EnumNames<CameraProjection> {
  static EnumInfo Make();
};
template <>
struct EnumNames<CameraClearFlags> {
  static EnumInfo Make();
};

class Camera final : public Component {
 public:
  static void Describe(TypeBuilder<Camera>& t);

  CameraProjection projection = CameraProjection::Perspective;
  float fieldOfView = 60.0f;      // vertical, degrees (perspective)
  float orthographicSize = 5.0f;  // half the image height in world units (orthographic)
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Sky;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  /// Priority: the renderer draws from the enabled camera with the highest depth.
  float depth = 0.0f;

  /// Size in pixels of the image the camera draws; the render system sets it
  /// from its target each frame. Sizes below 1 are taken as 1.
  IVec2 PixelSize() const { return pixelSize_; }
  void SetPixelSize(IVec2 size);
  /// Width over height of PixelSize.
  float Aspect() const;

  /// World to view space (OpenGL convention: the camera looks down -z in view space).
  Mat4 ViewMatrix() const;
  /// View to clip space. Out-of-range lens values are clamped to a usable lens
  /// (near > 0, far > near, field of view inside (0, 180), size > 0), never NaN.
  Mat4 ProjectionMatrix() const;
  Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

  /// A world point in viewport coordinates; z < 0 when the point is behind the camera.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  /// The world point at viewport x, y and distance z in front of the camera.
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;

  /// The enabled camera of highest depth on an active object (the first in the
  /// runtime's search order among equals), or nullptr when there is none.
  /// Kept between calls (ActiveCameras): cheap to call every frame.
  static Camera* Active(Runtime& runtime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  IVec2 pixelSize_{1080, 1920};
};

}  // namespace engine
