#include "tests/support/gl_window/shared_gl_window.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace test_support {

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

engine::Window* SharedGlWindow(const engine::WindowDesc& desc, std::string& why) {
  SharedWindow& shared = State();
  if (!shared.tried) {
    shared.tried = true;
    // A failure here is the environment's, handed back as the reason to skip.
    auto previous = engine::SetLogHandler(
        [](engine::LogLevel, std::string_view message) { State().failure += std::string(message); });
    shared.window = engine::Window::Create(desc);
    engine::SetLogHandler(previous);
    KeepGlDriversLoaded();
  }
  why = shared.failure;
  return shared.window.get();
}

}  // namespace test_support
