/*
 * Calls InstallLogCapture after GoogleTest parses its flags, before any test runs.
 */
#include <gtest/gtest.h>

namespace test_support {
void InstallLogCapture();
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  test_support::InstallLogCapture();
  return RUN_ALL_TESTS();
}
