#pragma once
// RemoteKey: one remote-configuration key, its type and its built-in default.
// The name's prefix says the type: B_ boolean, F_ 64-bit float, I_ 32-bit
// integer, S_ string.

#include <string_view>
#include <variant>

enum class RemoteKeyType { Bool, Float, Int, String };

struct RemoteKey {
  using Value = std::variant<bool, double, int, std::string_view>;  // in RemoteKeyType order

  std::string_view name;
  Value defaultValue;

  constexpr RemoteKeyType Type() const { return static_cast<RemoteKeyType>(defaultValue.index()); }

  /// The type the name's prefix announces.
  constexpr bool PrefixMatchesType() const {
    constexpr std::string_view PREFIXES[] = {"B_", "F_", "I_", "S_"};
    return name.starts_with(PREFIXES[defaultValue.index()]);
  }
};
