// Contact shadows: where the blob lies, how it fades with height, and that a
// frame's shadows cost one draw.

#include "engine/render/contact_shadow.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_asset.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_environment.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_follower.h"
#include "tests/engine/render/gl_window_fixture.h"

namespace render_test {
namespace {

using engine::ContactShadow;
using engine::Vec3;

// Compares component by component, so a failure shows which axis is off.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ContactShadowTest : public ::testing::Test {
 protected:
  // A static box whose top face passes through (0, top, 0), tilted by euler.
  engine::SceneObject& Ground(float top, int layer = 0, Vec3 euler = Vec3(0.0f)) {
    engine::SceneObject& object = runtime.CreateObject("Ground");
    object.SetLayer(layer);
    const engine::Quat tilt = engine::EulerDegrees(euler);
    // The box is 1 thick, so its centre lies half a unit below the wanted point, measured along
    // the box's own tilted up. Untilted with top = 1 the centre is at y = 0.5.
    object.GetTransform().SetLocalPose(Vec3(0.0f, top, 0.0f) - tilt * engine::kUp * 0.5f, tilt);
    object.AddComponent<engine::BoxCollider>().SetSize({40.0f, 1.0f, 40.0f});
    return object;
  }

  // Sets every value the expected numbers depend on, so they do not rest on the component's
  // defaults. The width and length differ so that swapping them would show.
  ContactShadow& Caster(Vec3 position) {
    engine::SceneObject& object = runtime.CreateObject("Caster");
    object.GetTransform().SetPosition(position);
    ContactShadow& shadow = object.AddComponent<ContactShadow>();
    shadow.size = {1.0f, 2.0f};
    shadow.opacity = 0.6f;
    shadow.fadeHeight = 2.0f;
    shadow.lift = 0.01f;
    return shadow;
  }

  engine::Runtime runtime;
};

TEST_F(ContactShadowTest, FadesAndSpreadsWithHeightAndIsGoneAtTheFadeHeight) {
  Ground(1.0f);
  // Opacity falls linearly to zero at the fade height of 2 while the size grows by a quarter per
  // unit. At height 1.5 that gives 0.6 * (1 - 0.75) = 0.15 and 1 + 1.5 / 4 = 1.375. A slightly
  // negative height counts as zero.
  const struct {
    float height;
    bool shown;
    float alpha;
    float growth;
  } cases[] = {
      {0.0f, true, 0.6f, 1.0f}, {1.0f, true, 0.3f, 1.25f},   {1.5f, true, 0.15f, 1.375f}, {2.0f, false, 0, 0},
      {5.0f, false, 0, 0},      {-0.005f, true, 0.6f, 1.0f},  // sunk a little into the ground: still standing on it
  };
  ContactShadow& shadow = Caster({0.0f, 1.0f, 0.0f});
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "height " << c.height);
    // The caster also moves sideways, to show that the blob follows it in x and z while its y
    // stays at ground plus lift, whatever the height.
    shadow.GetTransform().SetPosition({2.0f, 1.0f + c.height, -3.0f});
    const std::optional<engine::ContactShadowPlacement> placed = shadow.Place();
    ASSERT_EQ(placed.has_value(), c.shown);
    if (!placed) continue;
    EXPECT_NEAR(placed->alpha, c.alpha, 1e-4f);
    EXPECT_NEAR(placed->size.x, 1.0f * c.growth, 1e-4f);
    EXPECT_NEAR(placed->size.y, 2.0f * c.growth, 1e-4f);
    ExpectNear(placed->centre, {2.0f, 1.01f, -3.0f});
  }
}

TEST_F(ContactShadowTest, LiesOnASlopeAlongTheCastersForward) {
  Ground(0.0f, 0, {20.0f, 0.0f, 0.0f});  // rises towards -z
  ContactShadow& shadow = Caster({0.0f, 3.0f, 0.0f});
  shadow.GetTransform().SetRotation(engine::EulerDegrees({0.0f, 90.0f, 0.0f}));  // faces +x, across the slope
  // The caster is about 3 above the ground, beyond the fixture's fade height of 2, where no shadow
  // would be placed at all.
  shadow.fadeHeight = 10.0f;
  const auto placed = shadow.Place();
  ASSERT_TRUE(placed);
  const Vec3 slopeUp = engine::EulerDegrees({20.0f, 0.0f, 0.0f}) * engine::kUp;
  ExpectNear(placed->normal, slopeUp);
  EXPECT_NEAR(glm::dot(placed->forward, placed->normal), 0.0f, 1e-4f);
  // The slope tilts about the x axis, so +x already lies in its surface and laying the forward
  // onto the ground leaves it unchanged.
  ExpectNear(placed->forward, {1.0f, 0.0f, 0.0f});
  ExpectNear(placed->centre, slopeUp * shadow.lift);     // the ground under the caster, lifted off it
  // Straight down the distance is 3; along the normal it is 3 * cos 20, about 2.82.
  EXPECT_NEAR(placed->height, 3.0f * slopeUp.y, 1e-3f);  // measured along the ground's normal
}

TEST_F(ContactShadowTest, OnlyTheListedLayersAreGround) {
  Ground(0.0f, 0);
  engine::SceneObject& shelf = Ground(1.0f, 9);
  ContactShadow& shadow = Caster({0.0f, 1.5f, 0.0f});
  shadow.fadeHeight = 10.0f;
  // Checked before the placement is dereferenced, as reading an empty optional is undefined.
  ASSERT_TRUE(shadow.Place());
  EXPECT_NEAR(shadow.Place()->centre.y, 1.01f, 1e-3f);  // every layer: the shelf
  shadow.groundLayers = {0};
  ASSERT_TRUE(shadow.Place());
  EXPECT_NEAR(shadow.Place()->centre.y, 0.01f, 1e-3f);  // the shelf's layer left out
  shadow.groundLayers = {0, 9};
  EXPECT_NEAR(shadow.Place()->centre.y, 1.01f, 1e-3f);
  runtime.Destroy(shelf);
  // The frame completes the removal of the shelf. Layer 9 is still listed, so the floor must now
  // be found because the shelf is gone, not because it is filtered out.
  runtime.RunFrames(1);
  EXPECT_NEAR(shadow.Place()->centre.y, 0.01f, 1e-3f);
}

TEST_F(ContactShadowTest, NoGroundNoShadow) {
  ContactShadow& overNothing = Caster({0.0f, 1.0f, 0.0f});
  EXPECT_FALSE(overNothing.Place());
  Ground(0.0f);
  overNothing.maxDistance = 0.5f;  // the ground is further down than it looks
  EXPECT_FALSE(overNothing.Place());
  overNothing.ground = engine::ContactShadowGround::SplineFloor;  // and no spline tracer above it
  // Long reach again, so distance can no longer be the reason. The box ground 1 unit below is
  // within range, yet the spline mode must not fall back to it.
  overNothing.maxDistance = 20.0f;
  EXPECT_FALSE(overNothing.Place());
}

TEST_F(ContactShadowTest, OnTheSplineFloorUnderItsTracer) {
  engine::SplineComputer& track = runtime.CreateObject("Track").AddComponent<engine::SplineComputer>();
  track.SetType(engine::SplineType::Linear);
  // A straight track 100 long at height 2, so a quarter of the way is z = 25.
  track.SetPoints({{.position = {0, 2, 0}}, {.position = {0, 2, 100}}});
  engine::SceneObject& runner = runtime.CreateObject("Runner");
  auto& follower = runner.AddComponent<engine::SplineFollower>();
  follower.SetFollowSpeed(0.0f);
  follower.SetSpline(&track);
  follower.SetMotionOffset({1.5f, 0.0f});
  follower.SetPercent(0.25);
  engine::SceneObject& body = runtime.CreateObject("Body");
  body.GetTransform().SetParent(&runner.GetTransform(), false);
  body.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});  // jumping half a unit
  // The shadow sits on the child, while the follower it needs is on the parent.
  ContactShadow& shadow = body.AddComponent<ContactShadow>();
  shadow.ground = engine::ContactShadowGround::SplineFloor;
  shadow.fadeHeight = 2.0f;
  shadow.lift = 0.0f;
  const auto placed = shadow.Place();
  ASSERT_TRUE(placed);
  // The sideways position is read from the runner, so the test does not depend on which side a
  // positive motion offset leads to.
  const Vec3 at = runner.GetTransform().Position();
  ExpectNear(placed->centre, {at.x, 2.0f, 25.0f});
  EXPECT_NEAR(placed->height, 0.5f, 1e-3f);
  // Height 0.5 of a fade height of 2 leaves three quarters of the opacity.
  EXPECT_NEAR(placed->alpha, shadow.opacity * 0.75f, 1e-4f);
}

TEST(ContactShadowTextureTest, DarkestAtTheCentreAndClearAtTheEdge) {
  const engine::Texture& blob = engine::ContactShadowTexture();
  const int half = blob.Width() / 2;
  EXPECT_GT(blob.Pixel(half, half).a, 245);
  EXPECT_LE(blob.Pixel(0, half).a, 2);  // the edge pixel's centre lies just inside the circle
  EXPECT_EQ(blob.Pixel(0, 0).a, 0);
  // Starts above the largest byte value so that the first comparison passes; from there on alpha
  // may only stay level or fall towards the edge.
  int previous = 256;
  for (int x = half; x < blob.Width(); ++x) {  // falls off without a ring
    EXPECT_LE(blob.Pixel(x, half).a, previous) << x;
    previous = blob.Pixel(x, half).a;
  }
}

class ContactShadowDrawTest : public GlWindowTest {};

TEST_F(ContactShadowDrawTest, EveryShadowOfTheFrameIsOneDrawAndDarkensTheGroundUnderIt) {
  engine::SceneObject& eye = runtime.CreateObject("Camera");
  eye.GetTransform().SetPosition({0.0f, 8.0f, 0.0f});
  // The tiny z offset keeps the view from being exactly parallel to the up axis, where a look-at
  // has no defined roll.
  eye.GetTransform().LookAt({0.0f, 0.0f, 0.001f});
  eye.AddComponent<engine::Camera>();
  auto sky = std::make_shared<engine::Material>();
  sky->color = {0.8f, 0.8f, 0.8f, 1.0f};
  engine::RenderEnvironment::Of(runtime).sky = sky;
  // The ground and shelf have colliders but no renderer: they catch shadows without being drawn,
  // so the sky's 0.8 * 255 = 204 is what shows behind the blobs.
  runtime.CreateObject("Ground").AddComponent<engine::BoxCollider>().SetSize({40.0f, 0.1f, 40.0f});
  engine::SceneObject& shelf = runtime.CreateObject("Shelf");
  shelf.GetTransform().SetPosition({0.0f, 1.0f, 2.5f});
  shelf.AddComponent<engine::BoxCollider>().SetSize({40.0f, 0.1f, 1.0f});
  // Shadows on the floor and on the shelf, a glass pane at a distance between them: sorted far
  // to near among other transparent things, the shadows would split around the pane.
  for (int i = 0; i < 12; ++i) {
    engine::SceneObject& caster = runtime.CreateObject("Caster");
    // Odd casters stand over the shelf, whose top is at 1.05, and even ones over the floor, so
    // neighbouring shadows lie at different heights.
    caster.GetTransform().SetPosition({-3.0f + i * 0.6f, 1.1f, i % 2 ? 2.5f : 1.5f});
    caster.AddComponent<ContactShadow>().size = {0.5f, 0.5f};
  }
  engine::SceneObject& pane = runtime.CreateObject("Glass");
  pane.GetTransform().SetLocalPose({3.0f, 0.5f, -2.0f}, engine::EulerDegrees({90.0f, 0.0f, 0.0f}));
  auto& glass = pane.AddComponent<engine::MeshRenderer>();
  glass.mesh = engine::MeshAsset::FromPrimitive(engine::MeshPrimitive::Quad);
  glass.material = std::make_shared<engine::Material>();
  glass.material->blend = engine::MaterialBlend::Transparent;
  glass.material->color = {0.2f, 0.4f, 1.0f, 0.3f};
  engine::SceneObject& centre = runtime.CreateObject("Centre");
  centre.GetTransform().SetPosition({0.0f, 0.06f, 0.0f});
  ContactShadow& shadow = centre.AddComponent<ContactShadow>();
  shadow.size = {3.0f, 3.0f};
  shadow.opacity = 0.8f;
  const engine::Texture frame = DrawFrame();
  EXPECT_EQ(renderSystem->Stats().drawCalls, 3);  // the sky, every shadow, the pane
  const engine::Rgba8 under = frame.Pixel(frame.Width() / 2, frame.Height() / 2);
  // Full darkening would leave 204 * 0.2, about 41; the limit of about 71 leaves room for the
  // slight fade with height. The next check takes a pixel near a corner, which must keep the plain
  // sky colour.
  EXPECT_LT(under.r, 204 * 0.35f);  // 80 % dark at the centre
  EXPECT_TRUE(NearColour(frame.Pixel(2, frame.Height() - 3), {204, 204, 204, 255}));
}

}  // namespace
}  // namespace render_test
