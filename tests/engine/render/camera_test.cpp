/*
 * Checks how a camera maps world points to the viewport and screen and back, how it copes with
 * unusable lens values and which camera counts as active. Each test places cameras through
 * MakeCamera in a runtime of its own, so Camera::Active sees just the ones that test made.
 * Viewport x and y run from 0 to 1 with y upwards, and z is the distance in front of the camera.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/scene/runtime.h"

namespace {

using engine::Camera;
using engine::CameraProjection;
using engine::Vec3;

class RenderCameraTest : public ::testing::Test {
 protected:
  Camera& MakeCamera(Vec3 position, Vec3 lookAt, float depth = 0.0f) {
    engine::SceneObject& object = runtime.CreateObject("Camera");
    object.GetTransform().SetPosition(position);
    // The position has to be set first, because the direction to the target depends on it.
    object.GetTransform().LookAt(lookAt);
    Camera& camera = object.AddComponent<Camera>();
    camera.depth = depth;
    // A size of 200 by 100 gives an aspect of 2 and puts the viewport centre at pixel (100, 50).
    camera.SetPixelSize({200, 100});
    return camera;
  }

  engine::Runtime runtime;
};

TEST_F(RenderCameraTest, PointsProjectWithRightToTheRightAndUpUp) {
  Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 10});
  const Vec3 centre = camera.WorldToViewportPoint({0, 0, 10});
  EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
  EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
  EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
  EXPECT_GT(camera.WorldToViewportPoint({1, 0, 10}).x, 0.5f);
  EXPECT_GT(camera.WorldToViewportPoint({0, 1, 10}).y, 0.5f);
  // A point behind the camera is told by its negative z; x and y alone would not reveal it.
  EXPECT_LT(camera.WorldToViewportPoint({0, 0, -10}).z, 0.0f);
  const Vec3 screen = camera.WorldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(screen.x, 100.0f, 1e-3f);
  EXPECT_NEAR(screen.y, 50.0f, 1e-3f);
}

TEST_F(RenderCameraTest, ViewportPointsRoundTripForBothProjections) {
  Camera& camera = MakeCamera({2, 3, -4}, {0, 1, 5});
  for (const CameraProjection projection : {CameraProjection::Perspective, CameraProjection::Orthographic}) {
    camera.projection = projection;
    // The z of each viewport point is the depth at which it is placed in the world. The second
    // point lies on a corner, where an error in aspect or lens size shows most.
    for (const Vec3 viewport : {Vec3(0.5f, 0.5f, 5.0f), Vec3(0.0f, 1.0f, 12.0f), Vec3(0.9f, 0.2f, 1.0f)}) {
      const Vec3 world = camera.ViewportToWorldPoint(viewport);
      const Vec3 back = camera.WorldToViewportPoint(world);
      EXPECT_NEAR(back.x, viewport.x, 1e-4f);
      EXPECT_NEAR(back.y, viewport.y, 1e-4f);
      EXPECT_NEAR(back.z, viewport.z, 1e-3f);
    }
  }
}

TEST_F(RenderCameraTest, UnusableLensValuesStillGiveAFiniteProjection) {
  Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 1});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A field of view of 0 has a tangent of 0 to divide by, at 180 the tangent of the half angle
  // runs off to infinity, and equal clip planes make far - near zero. NaN fails every ordered
  // comparison, so a simple range check can let it through.
  const struct {
    float fieldOfView, nearClip, farClip, size;
  } lenses[] = {
      {0.0f, 0.0f, 0.0f, 0.0f}, {180.0f, -1.0f, -5.0f, -1.0f}, {nan, nan, nan, nan}, {60.0f, 5.0f, 5.0f, 1.0f}};
  for (const CameraProjection projection : {CameraProjection::Perspective, CameraProjection::Orthographic}) {
    for (const auto& lens : lenses) {
      camera.projection = projection;
      camera.fieldOfView = lens.fieldOfView;
      camera.nearClip = lens.nearClip;
      camera.farClip = lens.farClip;
      camera.orthographicSize = lens.size;
      const engine::Mat4 matrix = camera.ProjectionMatrix();
      for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) ASSERT_TRUE(std::isfinite(matrix[c][r])) << "fov " << lens.fieldOfView;
      }
      ASSERT_TRUE(std::isfinite(camera.WorldToViewportPoint({0, 0, 3}).x));
    }
  }
}

TEST_F(RenderCameraTest, ActiveCameraIsTheEnabledOneOfHighestDepth) {
  EXPECT_EQ(Camera::Active(runtime), nullptr);
  Camera& low = MakeCamera({0, 0, 0}, {0, 0, 1}, -1.0f);
  Camera& high = MakeCamera({0, 0, 0}, {0, 0, 1}, 5.0f);
  Camera& tied = MakeCamera({0, 0, 0}, {0, 0, 1}, 5.0f);
  // Two cameras share depth 5, and the one created first wins the tie.
  EXPECT_EQ(Camera::Active(runtime), &high);
  high.SetEnabled(false);
  EXPECT_EQ(Camera::Active(runtime), &tied);
  // An inactive owner rules a camera out just as disabling the component does, which leaves the
  // one at depth -1.
  tied.Owner().SetActive(false);
  EXPECT_EQ(Camera::Active(runtime), &low);
}

TEST_F(RenderCameraTest, PixelSizeNeverReachesZero) {
  Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 1});
  // Zero and negative sizes both become 1, so the aspect never divides by a zero height.
  camera.SetPixelSize({0, -5});
  EXPECT_EQ(camera.PixelSize(), engine::IVec2(1, 1));
  EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f);
}

}  // namespace
