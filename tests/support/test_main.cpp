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
  // Mesa's shader cache is shared by every process of the user. A test that
  // loads its shaders from it, as all but the first do, ends in a crash of the
  // leak checker at exit (a dynamic TLS range it cannot read); a cold cache
  // hides it. Each test compiles its own shaders instead: the same every run.
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
  ::testing::InitGoogleTest(&argc, argv);
  test_support::InstallLogCapture();
  return RUN_ALL_TESTS();
}
