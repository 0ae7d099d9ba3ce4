/*
 * Ties a test's runtime to a shared window: SetUp attaches the render system or skips the test
 * when there is no context, DrawFrame runs one frame and reads it back, and TearDown detaches
 * again.
 */
#include "tests/engine/render/gl_window_fixture.h"

#include <cstdlib>
#include <string>

#include "tests/support/gl_window/shared_gl_window.h"

namespace render_test {

void GlWindowTest::SetUp() {
  std::string why;
  window = test_support::SharedGlWindow({kWindowWidth, kWindowHeight, "render tests", false, false, true}, why);
  if (!window) GTEST_SKIP() << "no OpenGL 3.3 core context: " << why;
  renderSystem = &engine::RenderSystem::Of(runtime);
  ASSERT_TRUE(renderSystem->AttachWindow(window));
}

void GlWindowTest::TearDown() {
  // TearDown also runs after a skipped SetUp, which returned before the render system was fetched,
  // hence the check.
  if (renderSystem) renderSystem->AttachWindow(nullptr);
}

engine::Texture GlWindowTest::DrawFrame() {
  runtime.RunFrames(1);
  engine::Texture frame(0, 0);
  EXPECT_TRUE(renderSystem->CaptureFrame(frame));
  return frame;
}

::testing::AssertionResult NearColour(engine::Rgba8 actual, engine::Rgba8 expected, int tolerance) {
  // Byte channels are widened to int before subtracting, so a difference may be negative. The
  // unary plus below prints them as numbers, not characters.
  const int d[4] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b, actual.a - expected.a};
  for (int channel : d) {
    if (std::abs(channel) > tolerance) {
      return ::testing::AssertionFailure() << "got (" << +actual.r << ", " << +actual.g << ", " << +actual.b << ", "
                                           << +actual.a << "), expected (" << +expected.r << ", " << +expected.g << ", "
                                           << +expected.b << ", " << +expected.a << ") within " << tolerance;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace render_test
