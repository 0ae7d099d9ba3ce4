/*
 * Checks how a camera maps between world, viewport and screen, and which camera of a runtime
 * counts as the active one. The mapping tests place a camera, then project points or send them
 * there and back under both projections, with bad lens values included. The selection tests change
 * depth, enabled state or the set of cameras between calls to Camera::Active, because its answer
 * is kept between calls and has to be renewed after a change yet not searched for again without
 * one. The fixture's runtime owns the objects, so the camera references stay usable until their
 * object is destroyed or the test ends.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/active_cameras.h"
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
    // Aiming comes after placing, since the direction depends on where the camera stands.
    object.GetTransform().LookAt(lookAt);
    Camera& camera = object.AddComponent<Camera>();
    camera.depth = depth;
    // A size of 200 by 100 gives an aspect of 2 and puts the screen centre at (100, 50).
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
  // The z of a viewport point is the distance along the view in world units, not a depth in 0 to
  // 1; it turns negative behind the camera.
  EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
  EXPECT_GT(camera.WorldToViewportPoint({1, 0, 10}).x, 0.5f);
  EXPECT_GT(camera.WorldToViewportPoint({0, 1, 10}).y, 0.5f);
  EXPECT_LT(camera.WorldToViewportPoint({0, 0, -10}).z, 0.0f);
  const Vec3 screen = camera.WorldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(screen.x, 100.0f, 1e-3f);
  EXPECT_NEAR(screen.y, 50.0f, 1e-3f);
}

TEST_F(RenderCameraTest, ViewportPointsRoundTripForBothProjections) {
  Camera& camera = MakeCamera({2, 3, -4}, {0, 1, 5});
  for (const CameraProjection projection : {CameraProjection::Perspective, CameraProjection::Orthographic}) {
    camera.projection = projection;
    // The points cover the centre, a corner and an off-centre spot at different distances, because
    // under perspective the same x and y lead to another world position at each depth.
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
  // Each row breaks the projection in its own way: a zero angle with an empty clip range, a half
  // angle of 90 degrees with negative distances, NaN throughout, and near equal to far, which
  // would divide by zero.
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
  // Two cameras share depth 5; the tie goes to the one created first.
  EXPECT_EQ(Camera::Active(runtime), &high);
  high.SetEnabled(false);
  EXPECT_EQ(Camera::Active(runtime), &tied);
  // Deactivating the owner must rule a camera out just as disabling the component does.
  tied.Owner().SetActive(false);
  EXPECT_EQ(Camera::Active(runtime), &low);
}

// The answer is kept between calls; each change below must be seen at the next call.
TEST_F(RenderCameraTest, TheKeptActiveCameraFollowsEveryChange) {
  struct Case {
    const char* name;
    void (*change)(engine::Runtime&, Camera& high, Camera& low);
    bool lowWins;
  };
  // High starts at depth 1 and low at 0. The last row changes the camera that is already losing,
  // so the answer must stay high.
  const Case cases[] = {
      {"high disabled", [](engine::Runtime&, Camera& high, Camera&) { high.SetEnabled(false); }, true},
      {"high's object deactivated", [](engine::Runtime&, Camera& high, Camera&) { high.Owner().SetActive(false); },
       true},
      {"high destroyed", [](engine::Runtime& r, Camera& high, Camera&) { r.Destroy(high.Owner()); }, true},
      {"high's depth lowered", [](engine::Runtime&, Camera& high, Camera&) { high.depth = -5.0f; }, true},
      {"low's depth raised", [](engine::Runtime&, Camera&, Camera& low) { low.depth = 9.0f; }, true},
      {"low disabled", [](engine::Runtime&, Camera&, Camera& low) { low.SetEnabled(false); }, false},
  };
  for (const Case& c : cases) {
    // Every case gets its own runtime, since its change destroys or alters the cameras.
    engine::Runtime fresh;
    auto make = [&fresh](float depth) -> Camera& {
      Camera& camera = fresh.CreateObject("Camera").AddComponent<Camera>();
      camera.depth = depth;
      return camera;
    };
    Camera& low = make(0.0f);
    Camera& high = make(1.0f);
    // This call also fills the kept answer. Without it the change would meet an empty store and
    // prove nothing about renewal.
    ASSERT_EQ(Camera::Active(fresh), &high) << c.name;
    c.change(fresh, high, low);
    // Asked before any frame has run, so a destroyed camera must lose at once, not only when its
    // removal is finished.
    EXPECT_EQ(Camera::Active(fresh), c.lowWins ? &low : &high) << c.name;
    fresh.RunFrames(1);  // the destroy (if any) done
    EXPECT_EQ(Camera::Active(fresh), c.lowWins ? &low : &high) << c.name << ", a frame later";
  }
}

TEST_F(RenderCameraTest, ACameraAddedOrReEnabledTakesOverWhenItRanksHigher) {
  Camera& first = MakeCamera({0, 0, 0}, {0, 0, 1}, 0.0f);
  EXPECT_EQ(Camera::Active(runtime), &first);
  Camera& added = MakeCamera({0, 0, 0}, {0, 0, 1}, 2.0f);
  EXPECT_EQ(Camera::Active(runtime), &added);
  added.SetEnabled(false);
  EXPECT_EQ(Camera::Active(runtime), &first);
  added.SetEnabled(true);
  EXPECT_EQ(Camera::Active(runtime), &added);
}

TEST_F(RenderCameraTest, AnUnchangedSceneIsNotSearchedAgain) {
  MakeCamera({0, 0, 0}, {0, 0, 1});
  for (int i = 0; i < 50; ++i) runtime.CreateObject("Prop");
  engine::ActiveCameras& cameras = engine::ActiveCameras::Of(runtime);
  // Makes the one search that is allowed; the count is read after it and must not rise over three
  // frames without a change.
  Camera::Active(runtime);
  const int searches = cameras.Searches();
  runtime.RunFrames(3);
  Camera::Active(runtime);
  EXPECT_EQ(cameras.Searches(), searches);
}

TEST_F(RenderCameraTest, PixelSizeNeverReachesZero) {
  Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 1});
  // Both the zero and the negative side are raised to 1, which also keeps the aspect from dividing
  // by zero.
  camera.SetPixelSize({0, -5});
  EXPECT_EQ(camera.PixelSize(), engine::IVec2(1, 1));
  EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f);
}

}  // namespace
