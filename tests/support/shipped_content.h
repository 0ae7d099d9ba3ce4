#pragma once
// The source tree the tests were built from, and the content folder the game ships in it.

#include <cstdlib>
#include <filesystem>

namespace test_support {

inline std::filesystem::path SourceFolder() {
  const char* source = std::getenv("MONEYRUN_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".");
}

inline std::filesystem::path ShippedContentFolder() { return SourceFolder() / "content"; }

}  // namespace test_support
