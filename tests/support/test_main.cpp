#include <gtest/gtest.h>

#include <cstdlib>

namespace test_support {
void InstallLogCapture();
}

int main(int argc, char** argv) {
  // Every test runs headless, and so does every program a test starts (it
  // inherits this environment): no display, no sound card, whatever the shell
  // that started the tests had exported.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ::testing::InitGoogleTest(&argc, argv);
  test_support::InstallLogCapture();
  return RUN_ALL_TESTS();
}
