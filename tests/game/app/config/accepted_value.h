#pragma once
// A remote value that a key accepts (inside its range) and that differs from
// its default, for tests that check which key a read reaches. Floats are
// multiples of 1/4 where the range allows, so they survive narrowing to 32
// bits; strings are already lower-case.

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "game/app/config/remote_key.h"

namespace remote_test {

using Value = std::variant<bool, double, int, std::string>;  // in RemoteKeyType order

inline Value AcceptedValueUnlikeDefault(const RemoteKey& key) {
  switch (key.Type()) {
    case RemoteKeyType::Bool:
      return !std::get<bool>(key.defaultValue);
    case RemoteKeyType::Float: {
      const double value = std::get<double>(key.defaultValue);
      const double middle = value < key.range->max ? (value + key.range->max) / 2.0 : (value + key.range->min) / 2.0;
      const double quarter = std::floor(middle * 4.0) / 4.0;
      return quarter != value && key.range->Contains(quarter) ? quarter : middle;
    }
    case RemoteKeyType::Int: {
      const int value = std::get<int>(key.defaultValue);
      return value < key.range->max ? value + 1 : value - 1;
    }
    case RemoteKeyType::String: {
      std::string text = "remote " + std::string(key.name);
      std::transform(text.begin(), text.end(), text.begin(),
                     [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
      return text;
    }
  }
  return {};
}

}  // namespace remote_test
