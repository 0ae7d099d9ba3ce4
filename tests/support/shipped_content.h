#pragma once
// The content folder the game ships, in the source tree the tests were built from.

#include <cstdlib>
#include <filesystem>

namespace test_support {

inline std::filesystem::path ShippedContentFolder() {
  const char* source = std::getenv("MONEYRUN_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "content";
}

}  // namespace test_support
