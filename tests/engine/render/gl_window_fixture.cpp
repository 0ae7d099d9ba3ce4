#include "tests/engine/render/gl_window_fixture.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace render_test {

namespace {

struct SharedWindow {
  std::unique_ptr<engine::Window> window;
  std::string failure;
  bool tried = false;
};

SharedWindow& State() {
  static SharedWindow shared;
  return shared;
}

// Mesa's GL drivers do not free everything they hold when they are unloaded,
// which closing the window does: what the driver's globals still pointed to
// would read as leaked, with a stack the leak checker can no longer name. The
// test program keeps the drivers it loaded until it exits.
void KeepGlDriversLoaded() {
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* found) {
        if (std::string_view(info->dlpi_name).ends_with("_dri.so")) {
          static_cast<std::vector<std::string>*>(found)->push_back(info->dlpi_name);
        }
        return 0;
      },
      &drivers);
  for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

SharedWindow& Shared() {
  SharedWindow& shared = State();
  if (!shared.tried) {
    shared.tried = true;
    // A failure here is the environment's, reported as the reason to skip.
    auto previous = engine::SetLogHandler(
        [](engine::LogLevel, std::string_view message) { State().failure += std::string(message); });
    shared.window = engine::Window::Create({kWindowWidth, kWindowHeight, "render tests", false, false, true});
    engine::SetLogHandler(previous);
    KeepGlDriversLoaded();
  }
  return shared;
}

// The window is closed once the last test is over, before the program exits:
// that ends the GL context and the video system, and with them the software
// driver's worker threads. Left running, they were still there when the leak
// checker stopped every thread to scan it at exit.
class CloseSharedWindow : public ::testing::Environment {
 public:
  void TearDown() override { State().window.reset(); }
};
const ::testing::Environment* const closeSharedWindow = ::testing::AddGlobalTestEnvironment(new CloseSharedWindow);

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
