#pragma once
// NameHash: the hash that names animator states, layers and parameters in code
// and in authored tables: 32-bit FNV-1a over the name's UTF-8 bytes, read as a
// signed int. A state's short-name hash is NameHash("Run"); its full-path hash
// is NameHash("<layer name>.Run"), e.g. NameHash("Base Layer.Run").
//
//   constexpr int kFadeIn = engine::NameHash("FadeIn");

#include <cstdint>
#include <string_view>

namespace engine {

constexpr int NameHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

}  // namespace engine
