#pragma once
// Contrast between two drawn colours as the web's accessibility guidelines
// measure it: relative luminance of the sRGB colour, and
// (lighter + 0.05) / (darker + 0.05), from 1 (the same) to 21 (black on white).

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/texture.h"

namespace contrast {

inline double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double RelativeLuminance(engine::Rgba8 colour) {
  return 0.2126 * Linear(colour.r) + 0.7152 * Linear(colour.g) + 0.0722 * Linear(colour.b);
}

inline double Ratio(double luminanceA, double luminanceB) {
  const auto [darker, lighter] = std::minmax(luminanceA, luminanceB);
  return (lighter + 0.05) / (darker + 0.05);
}

/// The value below which `fraction` of the values lie (nearest rank); 0 for none.
inline double LowPercentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0.0;
  const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
  return values[rank];
}

}  // namespace contrast
