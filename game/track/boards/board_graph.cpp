/*
 * Computes graph data with free functions that keep no state between calls. For a line graph,
 * Values draws the percentages, Points scales them into positions and Visible cuts the line at a
 * progress; for a bar, PopularitySeries draws the steps and SeriesValue reads between them.
 * Randomness comes only from the generator passed in, so changing the number or order of draws
 * changes the graph a given generator state yields.
 */
#include "game/track/boards/board_graph.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/framework/utils/misc_math.h"
#include "game/framework/utils/random_helper.h"

namespace BoardGraph {
namespace {

/// Writes values[from + 1 .. to] on the way from values[from] to target.
void FillSpan(engine::Random& random, std::vector<float>& values, int from, int to, float target) {
  const float start = values[from];
  const int last = to - from;
  for (int i = 1; i < last; ++i) {
    const float sign = static_cast<float>(PelkoBase::RandomHelper::SignOfDraw(random.Value()));
    const float noise = random.Range(NOISE_MIN, NOISE_MAX) * sign;
    values[from + i] = start + (target - start) * static_cast<float>(i) / static_cast<float>(last) + noise;
  }
  // Written without noise, so the span ends exactly on its target and the next one starts from
  // there.
  values[to] = target;
}

}  // namespace

std::vector<float> Values(engine::Random& random, int pointCount, float result) {
  const int n = std::max(pointCount, 2);
  std::vector<float> values(n, 0.0f);
  int b = 0;
  while (b < n - 1) {
    int a = n - 1;
    float target = result;
    // The test keeps the draw's bounds in order: with n = 8 and b = 0 they are 2 and 4, while n =
    // 7 goes straight to the result. A span end of at least b + 2 also guarantees that the loop
    // advances.
    if (b + 7 < n) {
      a = random.Range(b + 2, n - 4);
      target = random.Range(SPAN_TARGET_MIN, SPAN_TARGET_MAX);
    }
    FillSpan(random, values, b, a, target);
    b = a;
  }
  return values;
}

std::vector<engine::Vec3> Points(const std::vector<float>& values, float lengthX, int percentPerUnitY) {
  std::vector<engine::Vec3> points;
  points.reserve(values.size());
  const float stepX = values.size() > 1 ? lengthX / static_cast<float>(values.size() - 1) : 0.0f;
  const float perUnit = percentPerUnitY != 0 ? static_cast<float>(percentPerUnitY) : 1.0f;
  for (std::size_t i = 0; i < values.size(); ++i) {
    points.push_back({stepX * static_cast<float>(i), values[i] / perUnit, 0.0f});
  }
  return points;
}

float Visible(const std::vector<engine::Vec3>& points, const std::vector<float>& values, float result, float t,
              std::vector<engine::Vec3>& shown) {
  shown.clear();
  const std::size_t m = std::min(points.size(), values.size());
  // Written as a negation so that a NaN progress also shows nothing.
  if (!(t > 0.0f) || m == 0) return 0.0f;
  // With 10 points and t = 0.25, p is 2.5 and k is 3: points 0 to 2 are shown, and the head lies
  // halfway between points 2 and 3.
  const float p = static_cast<float>(m) * std::min(t, 1.0f);
  const std::size_t k = std::min(static_cast<std::size_t>(std::ceil(p)), m);
  shown.insert(shown.end(), points.begin(), points.begin() + static_cast<std::ptrdiff_t>(k));
  // Returning here gives the exact result and avoids reading past the last point.
  if (k == m) return result;
  const float fraction = p - static_cast<float>(k - 1);
  shown.push_back(glm::mix(points[k - 1], points[k], fraction));
  return glm::mix(values[k - 1], values[k], fraction);
}

std::string ChangeText(float value) {
  const float whole = PelkoBase::MiscMath::RoundHalfToEven(std::abs(value));
  return fmt::format("{} {}%", value > 0.0f ? "+" : "-", static_cast<long long>(whole));
}

Series PopularitySeries(engine::Random& random, float result) {
  Series series{0.0f, result, 0.0f, 0.0f, 0.0f};
  // Slots 0 and 1 already hold 0 and the result, so drawing starts at 2. For a result of 40 the
  // draws stay within 0 to 37, and sorting puts 40 last.
  for (int i = 2; i < SERIES_LENGTH; ++i) series[i] = random.Range(0.0f, result - SERIES_HEADROOM);
  std::sort(series.begin(), series.end());
  return series;
}

float SeriesValue(const Series& series, float t) {
  // At t = 0.6, s is 2.4, which gives 40% of the way from entry 2 to entry 3. At t = 1 both
  // indices are 4, so the last entry is returned.
  const float s = static_cast<float>(SERIES_LENGTH - 1) * t;
  const int i = std::clamp(static_cast<int>(std::floor(s)), 0, SERIES_LENGTH - 1);
  const int j = std::min(i + 1, SERIES_LENGTH - 1);
  const float f = std::clamp(s - static_cast<float>(i), 0.0f, 1.0f);
  return glm::mix(series[i], series[j], f);
}

}  // namespace BoardGraph
