#pragma once
// The numbers behind the stock boards, apart from their scene objects: the
// random line graph of a stock board, the part of it shown at a progress, the
// change text, and the value series of a choice board's bars.

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace BoardGraph {

inline constexpr float SPAN_TARGET_MIN = -70.0f;
inline constexpr float SPAN_TARGET_MAX = 100.0f;
inline constexpr float NOISE_MIN = 5.0f;
inline constexpr float NOISE_MAX = 25.0f;
inline constexpr int SERIES_LENGTH = 5;
/// A series' three middle values are drawn up to this far below its result.
inline constexpr float SERIES_HEADROOM = 3.0f;

using Series = std::array<float, SERIES_LENGTH>;

/// pointCount values (at least 2) from 0 to result, exact at both ends: spans
/// to random targets in [-70, 100] while more than seven points are left, then
/// one span to the result; the inside of every span is noisy by 5 to 25 either way.
std::vector<float> Values(engine::Random& random, int pointCount, float result);

/// Graph point i at (lengthX / (n - 1) * i, value / percentPerUnitY, 0).
std::vector<engine::Vec3> Points(const std::vector<float>& values, float lengthX, int percentPerUnitY);

/// The visible line at progress t in [0, 1] of the graph, written into `shown`
/// (cleared, its storage kept): the first ceil(n t) points, plus a point
/// part-way to the next while the line is not complete. Returns the value at
/// the line's head; `result` once the line is complete. Nothing at t <= 0 (returns 0).
float Visible(const std::vector<engine::Vec3>& points, const std::vector<float>& values, float result, float t,
              std::vector<engine::Vec3>& shown);

/// "+ 12%" for 12.4, "- 0%" for 0: the sign (minus unless above 0), a blank,
/// the whole percent rounded half to even, the percent sign.
std::string ChangeText(float value);

/// 0, the result and three values drawn between 0 and result - 3 (by the
/// engine's range rule, whichever bound is larger), sorted ascending.
Series PopularitySeries(engine::Random& random, float result);
/// The series at progress t in [0, 1], interpolated between its neighbours.
float SeriesValue(const Series& series, float t);

}  // namespace BoardGraph
