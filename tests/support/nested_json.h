#pragma once
// JSON text nested to a given depth, for the depth limit's tests.

#include <string>
#include <string_view>

namespace test_support {

/// `depth` arrays one inside the other around `inner`: [[[inner]]].
inline std::string NestedArrays(int depth, std::string_view inner = "") {
  return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

/// `depth` objects one inside the other: {"k":{"k":{}}}.
inline std::string NestedObjects(int depth) {
  std::string text;
  for (int level = 1; level < depth; ++level) text += R"({"k":)";
  return text + "{}" + std::string(depth - 1, '}');
}

}  // namespace test_support
