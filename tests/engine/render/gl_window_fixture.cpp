#include "tests/engine/render/gl_window_fixture.h"

#include <cstdlib>

#include "engine/core/log.h"

// The software GL driver keeps blocks of its own that the leak checker cannot
// always see from the driver's threads at exit; they are the driver's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }

namespace render_test {

namespace {

struct SharedWindow {
  std::unique_ptr<engine::Window> window;
  std::string failure;
  bool tried = false;
};

// The window lives until the process ends and is never closed: closing the GL
// driver at exit unloads it with allocations of its own still held, which the
// leak checker would blame on the tests.
SharedWindow& Shared() {
  static SharedWindow& shared = *new SharedWindow;
  if (!shared.tried) {
    shared.tried = true;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // A failure here is the environment's, reported as the reason to skip.
    auto previous = engine::SetLogHandler(
        [](engine::LogLevel, std::string_view message) { Shared().failure += std::string(message); });
    shared.window = engine::Window::Create({kWindowWidth, kWindowHeight, "render tests", false, false, true});
    engine::SetLogHandler(previous);
  }
  return shared;
}

}  // namespace

void GlWindowTest::SetUp() {
  SharedWindow& shared = Shared();
  if (!shared.window) GTEST_SKIP() << "no OpenGL 3.3 core context: " << shared.failure;
  window = shared.window.get();
  renderSystem = &engine::RenderSystem::Of(runtime);
  ASSERT_TRUE(renderSystem->AttachWindow(window));
}

void GlWindowTest::TearDown() {
  if (renderSystem) renderSystem->AttachWindow(nullptr);
}

engine::Texture GlWindowTest::DrawFrame() {
  runtime.RunFrames(1);
  engine::Texture frame(0, 0);
  EXPECT_TRUE(renderSystem->CaptureFrame(frame));
  return frame;
}

::testing::AssertionResult NearColour(engine::Rgba8 actual, engine::Rgba8 expected, int tolerance) {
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
