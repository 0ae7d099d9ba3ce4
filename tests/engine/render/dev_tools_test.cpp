/*
 * Checks the developer tools of the renderer by drawing frames in the shared window and comparing
 * pixels: debug lines, the F1 overlay with its panels, and offscreen renders. The tests exist only
 * where MONEYRUN_DEV_TOOLS is set. Key presses are made up as SDL events and handed straight to
 * ProcessEvent, whose result tells whether the event was consumed.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_environment.h"
#include "engine/scene/debug_lines.h"
#include "tests/engine/render/gl_window_fixture.h"

namespace render_test {
namespace {

#if MONEYRUN_DEV_TOOLS

class RenderDevToolsTest : public GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    // GTEST_SKIP in the base class returns only from the base SetUp, so this one has to stop by
    // itself.
    if (IsSkipped()) return;
    // A flat background gives the pixel checks a known colour wherever nothing is drawn.
    runtime.CreateObject("Camera").AddComponent<engine::Camera>().clearFlags = engine::CameraClearFlags::SolidColor;
  }

  static SDL_Event Key(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
  }
};

TEST_F(RenderDevToolsTest, DebugLinesShowForTheFrameTheyWereAddedIn) {
  // The line crosses the middle of the view, so the centre pixel turns yellow. In the next frame
  // the background must be back without any call to clear the line.
  engine::DebugLines::Of(runtime).Add({-1, 0, 5}, {1, 0, 5}, {1, 1, 0, 1});
  const engine::Texture frame = DrawFrame();
  EXPECT_TRUE(NearColour(frame.Pixel(kWindowWidth / 2, kWindowHeight / 2), {255, 255, 0, 255}));
  const engine::Texture next = DrawFrame();
  EXPECT_TRUE(NearColour(next.Pixel(kWindowWidth / 2, kWindowHeight / 2), {48, 77, 120, 255}));
}

TEST_F(RenderDevToolsTest, F1TogglesTheOverlayWhichStaysOutOfScreenshots) {
  const engine::Texture before = DrawFrame();
  EXPECT_TRUE(renderSystem->ProcessEvent(Key(SDLK_F1)));
  EXPECT_FALSE(renderSystem->ProcessEvent(Key(SDLK_a)));  // no ImGui window has focus
  const engine::Texture withOverlay = DrawFrame();
  EXPECT_EQ(withOverlay.Pixels(), before.Pixels());
  EXPECT_TRUE(renderSystem->ProcessEvent(Key(SDLK_F1)));
}

TEST_F(RenderDevToolsTest, AddedPanelsDrawWhileTheOverlayIsShownUntilTheirOwnerRemovesThem) {
  int drawn = 0;
  int other = 0;
  // The address of each counter serves as the owner key by which RemoveDevPanels finds its panels.
  renderSystem->AddDevPanel(&drawn, "Counting", [&drawn] { ++drawn; });
  renderSystem->AddDevPanel(&other, "Other", [&other] { ++other; });
  DrawFrame();
  EXPECT_EQ(drawn, 0) << "hidden overlay";
  renderSystem->ProcessEvent(Key(SDLK_F1));
  renderSystem->RemoveDevPanels(&other);
  ASSERT_EQ(renderSystem->DevPanels().size(), 1u);
  EXPECT_EQ(renderSystem->DevPanels()[0].title, "Counting");
  DrawFrame();
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(other, 0);
  renderSystem->ProcessEvent(Key(SDLK_F1));
}

TEST_F(RenderDevToolsTest, OffscreenRendersAtTheAskedSizeAndLeavesTheWindowFrameAlone) {
  const engine::Texture before = DrawFrame();
  engine::Texture shot(0, 0);
  // The asked size is larger than the 96 by 128 window in both directions, so the picture cannot
  // simply be a copy of the window's frame. The texture starts empty and takes its size from the
  // call.
  ASSERT_TRUE(renderSystem->RenderOffscreen({300, 200}, shot));
  EXPECT_EQ(shot.Width(), 300);
  EXPECT_EQ(shot.Height(), 200);
  EXPECT_TRUE(NearColour(shot.Pixel(150, 100), before.Pixel(kWindowWidth / 2, kWindowHeight / 2)));
  const engine::Texture after = DrawFrame();
  EXPECT_EQ(after.Width(), kWindowWidth);
  EXPECT_EQ(after.Pixels(), before.Pixels());
}

#endif

}  // namespace
}  // namespace render_test
