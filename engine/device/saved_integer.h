#pragma once
// Integers read back from saved files. nlohmann's own conversion narrows
// silently (18446744073709551615 read as an int64 is -1, 1e308 is the lowest
// int64); a saved number goes through here instead and never wraps.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

namespace engine {

/// The nearest integer in [min, max] to any JSON number (integer, unsigned or
/// floating): a value past an end saturates to it, a
/// fraction rounds half to even. When that changed the stored number a warning
/// says so ("<what> <stored> is not an integer from <min> to <max>; using <n>").
/// None, with nothing logged, when the value is not a number: the caller decides
/// what a value of the wrong type means.
std::optional<std::int64_t> ReadSavedInteger(const nlohmann::json& value, std::int64_t min, std::int64_t max,
                                             std::string_view what);

}  // namespace engine
