#include "engine/ui/number_format.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {
namespace {

// Integer arithmetic from here on: 2300 / 1000 in floating point is 2.2999...
std::uint64_t RoundHalfToEven(double magnitude) {
  constexpr double LIMIT = 1.8e19;  // below the uint64 maximum
  if (magnitude >= LIMIT) return static_cast<std::uint64_t>(LIMIT);
  return static_cast<std::uint64_t>(std::nearbyint(magnitude));  // default rounding mode: half to even
}

}  // namespace

std::string FormatAbbreviated(double amount) {
  if (!std::isfinite(amount)) return "0";
  const std::uint64_t whole = RoundHalfToEven(std::abs(amount));
  const char* sign = amount < 0.0 && whole > 0 ? "-" : "";
  static constexpr const char* SUFFIXES[] = {"K", "M", "B", "T"};
  if (whole < 1000) return fmt::format("{}{}", sign, whole);
  std::uint64_t unit = 1000;
  int suffix = 0;
  while (suffix < 3 && whole / unit >= 1000) {
    unit *= 1000;
    ++suffix;
  }
  const std::uint64_t tenths = whole / (unit / 10);
  if (tenths % 10 == 0) return fmt::format("{}{}{}", sign, tenths / 10, SUFFIXES[suffix]);
  return fmt::format("{}{}.{}{}", sign, tenths / 10, tenths % 10, SUFFIXES[suffix]);
}

std::string FormatGrouped(std::int64_t value) {
  // The magnitude of INT64_MIN does not fit an int64.
  const std::uint64_t magnitude =
      value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace engine
