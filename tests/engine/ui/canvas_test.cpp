/*
 * Checks how a canvas picks its scale from the screen size and how points pass between canvas,
 * screen and world. The scale rule is tested first as a plain function of settings and screen,
 * then through a live canvas. There a new screen size set on fingers reaches the canvas when the
 * next frame runs, so Frames comes before the reads. Canvas points have their origin at the centre
 * and screen points at the bottom left, both with y up.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::CanvasScaleMode;
using engine::CanvasScaleSettings;
using engine::IVec2;
using engine::ScreenMatchMode;
using engine::Vec2;
using engine::Vec3;

TEST(UiCanvasScale, ScaleFactorForScreensAndModes) {
  struct Case {
    const char* what;
    CanvasScaleSettings settings;
    IVec2 screen;
    float expected;
  };
  const CanvasScaleSettings expand{};
  // Changes the mode alone and keeps the default match value, which follows the width; 1 follows
  // the height.
  CanvasScaleSettings width = expand;
  width.screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  CanvasScaleSettings height = width;
  height.matchWidthOrHeight = 1.0f;
  CanvasScaleSettings halfway = width;
  halfway.matchWidthOrHeight = 0.5f;
  CanvasScaleSettings shrink = expand;
  shrink.screenMatchMode = ScreenMatchMode::Shrink;
  CanvasScaleSettings constant = expand;
  constant.scaleMode = CanvasScaleMode::ConstantPixelSize;
  constant.scaleFactor = 2.0f;
  CanvasScaleSettings brokenConstant = constant;
  brokenConstant.scaleFactor = 0.0f;
  CanvasScaleSettings brokenReference = expand;
  brokenReference.referenceResolution = {0.0f, 1920.0f};
  // Expand takes the smaller of the two ratios to the 1080 x 1920 reference and shrink the larger.
  // For 1080 x 2340 the ratios are 1 and 1.21875, so expand gives 1 and shrink 1.21875. Matching
  // halfway multiplies the square roots of both ratios: for 720 x 1920 that is sqrt(0.6667 * 1),
  // about 0.816.
  const Case cases[] = {
      {"expand, reference screen", expand, {1080, 1920}, 1.0f},
      {"expand, half-size phone", expand, {540, 960}, 0.5f},
      {"expand, tall phone keeps width", expand, {1080, 2340}, 1.0f},
      {"expand, tablet keeps height", expand, {1536, 2048}, 2048.0f / 1920.0f},
      {"expand, landscape window", expand, {1920, 1080}, 1080.0f / 1920.0f},
      {"shrink, tall phone fits height", shrink, {1080, 2340}, 2340.0f / 1920.0f},
      {"match width", width, {720, 1920}, 720.0f / 1080.0f},
      {"match height", height, {720, 1920}, 1.0f},
      {"match halfway is the geometric mean", halfway, {720, 1920}, std::sqrt(720.0f / 1080.0f)},
      {"constant pixel size", constant, {123, 456}, 2.0f},
      {"constant factor of 0 falls back to 1", brokenConstant, {1080, 1920}, 1.0f},
      {"empty reference falls back to 1", brokenReference, {1080, 1920}, 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(engine::CanvasScaleFactor(c.settings, c.screen), c.expected, 1e-5f) << c.what;
  }
}

class UiCanvas : public ui_test::UiFixture {};

TEST_F(UiCanvas, FollowsTheScreenSizeAtTheNextFrame) {
  struct Case {
    IVec2 screen;
    float scale;
    Vec2 size;
  };
  // Size is the screen divided by the scale. For 1536 x 2048 the ratios are 1.422 and 1.067; the
  // smaller wins, and 1536 / 1.067 gives a canvas 1440 wide and 1920 high.
  const Case cases[] = {
      {{1080, 1920}, 1.0f, {1080, 1920}},
      {{720, 1280}, 2.0f / 3.0f, {1080, 1920}},
      {{1080, 2400}, 1.0f, {1080, 2400}},
      {{1536, 2048}, 2048.0f / 1920.0f, {1440, 1920}},
  };
  for (const Case& c : cases) {
    fingers.SetScreenSize(c.screen);
    Frames();
    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(canvas.Size().x, c.size.x, 1e-2f) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(canvas.Size().y, c.size.y, 1e-2f) << c.screen.x << "x" << c.screen.y;
    // The world rectangle is in screen pixels, so it matches the screen whatever the scale is.
    const engine::UiRect world = canvas.Rect().WorldRect();
    EXPECT_NEAR(world.min.x, 0.0f, 1e-2f);
    EXPECT_NEAR(world.min.y, 0.0f, 1e-2f);
    EXPECT_NEAR(world.size.x, static_cast<float>(c.screen.x), 1e-2f);
    EXPECT_NEAR(world.size.y, static_cast<float>(c.screen.y), 1e-2f);
  }
}

TEST_F(UiCanvas, StretchedPanelCoversTheScreenAtAnySize) {
  // Anchors at 0 and 1 with no size delta make the panel follow its parent's edges. The corner
  // piece has anchors and pivot at (1, 1), so its top right stays on the panel's. At 720 x 1560
  // the scale is 0.667 and its 100 units become about 66.7 pixels.
  engine::RectTransform& panel = Rect("Panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  engine::RectTransform& corner = Rect(panel.Owner(), "TopRight", {{1, 1}, {1, 1}, {1, 1}, {100, 100}, {0, 0}});
  fingers.SetScreenSize({720, 1560});
  Frames();
  const engine::UiRect world = corner.WorldRect();
  const float side = 100.0f * canvas.ScaleFactor();
  EXPECT_NEAR(world.Max().x, 720.0f, 1e-2f);
  EXPECT_NEAR(world.Max().y, 1560.0f, 1e-2f);
  EXPECT_NEAR(world.size.x, side, 1e-2f);
}

TEST_F(UiCanvas, ScreenAndCanvasPointsConvertBothWays) {
  fingers.SetScreenSize({540, 960});
  Frames();
  // The scale is 0.5 here. The top right (540, 960) is (270, 480) pixels from the centre, and
  // dividing by 0.5 gives canvas point (540, 960).
  EXPECT_EQ(canvas.ScreenToCanvasPoint({270, 480}), Vec2(0, 0));
  EXPECT_EQ(canvas.ScreenToCanvasPoint({540, 960}), Vec2(540, 960));
  EXPECT_EQ(canvas.CanvasToScreenPoint({-540, -960}), Vec2(0, 0));
}

TEST_F(UiCanvas, WorldPointsProjectThroughTheCamera) {
  engine::SceneObject& eye = runtime.CreateObject("Camera");
  auto& camera = eye.AddComponent<engine::Camera>();  // at the origin, looking along +z
  // Starts away from the expected zero, so a call that returned true without writing the point
  // would be noticed.
  Vec2 point{-1.0f};
  ASSERT_TRUE(canvas.WorldToCanvasPoint(camera, Vec3(0, 0, 10), point));
  EXPECT_NEAR(point.x, 0.0f, 1e-3f);
  EXPECT_NEAR(point.y, 0.0f, 1e-3f);

  // At distance 10 the half-height of a 60 degree view is 10 tan 30; half the canvas is 960 units.
  const float top = 10.0f * std::tan(glm::radians(30.0f));
  ASSERT_TRUE(canvas.WorldToCanvasPoint(camera, Vec3(0, top * 0.5f, 10), point));
  EXPECT_NEAR(point.y, 480.0f, 0.5f);
  ASSERT_TRUE(canvas.WorldToCanvasPoint(camera, Vec3(top * 0.5f, 0, 10), point));
  EXPECT_GT(point.x, 0.0f);

  // A point behind the camera has no place on the canvas: the call returns false and must leave
  // the caller's value as it was.
  point = {-1.0f, -1.0f};
  EXPECT_FALSE(canvas.WorldToCanvasPoint(camera, Vec3(0, 0, -10), point));
  EXPECT_EQ(point, Vec2(-1.0f, -1.0f));
}

TEST_F(UiCanvas, DisabledCanvasIsNotListedDrawnOrHit) {
  Box("Box", {0, 0}, {200, 200});
  Frames();
  // These two checks show that the box is drawn and hit while the canvas is enabled, so the empty
  // results below come from disabling it.
  EXPECT_FALSE(ui.DrawList().Commands().empty());
  EXPECT_NE(ui.Raycast(Screen({0, 0})), nullptr);
  canvas.SetEnabled(false);
  Frames();
  EXPECT_TRUE(ui.Canvases().empty());
  EXPECT_EQ(ui.Raycast(Screen({0, 0})), nullptr);
}

}  // namespace
