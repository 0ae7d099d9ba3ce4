#pragma once
// RemoteKey: one remote-configuration key as the game declares it, in one
// record: its name, its built-in default, the range of values the game can
// play with and, when the settings asset (RemoteConfig) has a property for it,
// the names of the asset's serialized pair. The table of every key is
// DVR::KEYS (dvr.h); the compiler checks it.
//
// The name's prefix says the type: B_ boolean, F_ 64-bit float, I_ 32-bit
// integer, S_ string. A row is built like
//   RemoteKey{"F_IS_INTERVAL", 40.0}.Range(0.0, 3600.0).Asset("overrideIsInterval", "interstitialInterval")

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>

enum class RemoteKeyType { Bool, Float, Int, String };

/// What a remote number outside its key's range reads as.
enum class OutOfRange {
  Default,  // the key's default
  Clamp,    // the nearer end of the range
};

/// The numbers a key accepts, both ends included.
struct RemoteRange {
  double min = 0.0;
  double max = 0.0;
  OutOfRange outside = OutOfRange::Default;

  constexpr bool Contains(double value) const { return value >= min && value <= max; }
};

struct RemoteKey {
  using Value = std::variant<bool, double, int, std::string_view>;  // in RemoteKeyType order

  constexpr RemoteKey(std::string_view keyName, Value keyDefault) : name(keyName), defaultValue(keyDefault) {}

  std::string_view name;
  Value defaultValue;
  std::optional<RemoteRange> range;  // every I_ and F_ key has one, no other key
  bool defaultFromAccount = false;   // the default is the account settings' value (AccountSettings)
  // The settings asset's serialized pair: its override flag and its own value. Empty when the
  // asset has no property for the key.
  std::string_view overrideField;
  std::string_view assetField;
  std::optional<Value> assetStart;  // the value a new asset holds, when it is not the default

  constexpr RemoteKeyType Type() const { return static_cast<RemoteKeyType>(defaultValue.index()); }
  constexpr bool IsNumber() const { return Type() == RemoteKeyType::Float || Type() == RemoteKeyType::Int; }
  constexpr bool HasAssetPair() const { return !assetField.empty(); }
  /// The value a new settings asset holds for the key.
  constexpr Value AssetStart() const { return assetStart.value_or(defaultValue); }

  /// The type the name's prefix announces.
  constexpr bool PrefixMatchesType() const {
    constexpr std::string_view PREFIXES[] = {"B_", "F_", "I_", "S_"};
    return name.starts_with(PREFIXES[defaultValue.index()]);
  }

  // ---- Building a row of the table --------------------------------------------------
  /// Numbers outside min .. max read as the default.
  constexpr RemoteKey Range(double min, double max) const { return With(RemoteRange{min, max}); }
  /// Numbers outside min .. max read as the nearer end.
  constexpr RemoteKey ClampedTo(double min, double max) const { return With(RemoteRange{min, max, OutOfRange::Clamp}); }
  constexpr RemoteKey DefaultFromAccount() const {
    RemoteKey key = *this;
    key.defaultFromAccount = true;
    return key;
  }
  constexpr RemoteKey Asset(std::string_view flag, std::string_view field) const {
    RemoteKey key = *this;
    key.overrideField = flag;
    key.assetField = field;
    return key;
  }
  /// A new asset's value differs from the remote default (the asset's values matter in development runs only).
  constexpr RemoteKey AssetStartsAt(Value value) const {
    RemoteKey key = *this;
    key.assetStart = value;
    return key;
  }

 private:
  constexpr RemoteKey With(RemoteRange limits) const {
    RemoteKey key = *this;
    key.range = limits;
    return key;
  }
};

/// A key's name as a template argument, so that a read names its key in the
/// source and a misspelt one does not build: DVR::Get<"F_IS_INTERVAL">().
template <std::size_t N>
struct RemoteKeyName {
  char text[N]{};

  consteval RemoteKeyName(const char (&name)[N]) { std::copy_n(name, N, text); }
  constexpr std::string_view View() const { return {text, N - 1}; }
};
