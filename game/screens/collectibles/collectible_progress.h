#pragma once
// The end-of-level collectible bar: it fills by one part per level, over the 3
// levels before the first pair and over 5 levels for every pair after it.

namespace CollectibleProgress {

/// The bar before and after the level just played (0 empty, 1 full).
struct Fill {
  float start = 0.0f;
  float end = 0.0f;
};

/// The fill for the level just played (1-based), in float arithmetic.
Fill ForLevel(int level);

/// The bar's label, "{0}%" with the fill times 100 rounded half to even.
int Percent(float fill);

}  // namespace CollectibleProgress
