/*
 * Samples a curve's slope by finite differences, rebuilds those samples as a new curve, and sums a
 * curve's area by the trapezoid rule. Derivative takes its slopes from GetPointSlopes, which calls
 * Differentiate per sample, and may thin the points through Simplify before making keys. Nothing
 * is stored between calls, and the input curve is only read.
 */
#include "game/framework/utils/animation_curve_extensions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace PelkoBase::AnimationCurveExtensions {
namespace {

// The cross product's size is the parallelogram area, so dividing by the base length gives the
// height: (1, 1) against (0, 0)-(2, 0) is |2 * 1 - 0 * 1| / 2 = 1. Coincident ends have no
// direction, so the plain distance is used instead of dividing by zero.
float DistanceToLine(engine::Vec2 point, engine::Vec2 lineStart, engine::Vec2 lineEnd) {
  const engine::Vec2 direction = lineEnd - lineStart;
  const float length = glm::length(direction);
  if (length == 0.0f) return glm::length(point - lineStart);
  const engine::Vec2 offset = point - lineStart;
  return std::fabs(direction.x * offset.y - direction.y * offset.x) / length;
}

// Marks the points of [first, last] that Ramer-Douglas-Peucker keeps.
void MarkKept(const std::vector<engine::Vec2>& points, std::size_t first, std::size_t last, float tolerance,
              std::vector<bool>& kept) {
  if (last <= first + 1) return;
  float farthest = 0.0f;
  std::size_t index = first;
  for (std::size_t i = first + 1; i < last; ++i) {
    const float distance = DistanceToLine(points[i], points[first], points[last]);
    if (distance > farthest) {
      farthest = distance;
      index = i;
    }
  }
  // With a tolerance above 0, passing this test means index lies strictly between first and last,
  // so both recursive ranges shrink and the recursion ends.
  if (farthest <= tolerance) return;
  kept[index] = true;
  MarkKept(points, first, index, tolerance, kept);
  MarkKept(points, index, last, tolerance, kept);
}

std::vector<engine::Vec2> Simplify(const std::vector<engine::Vec2>& points, float tolerance) {
  // Also keeps front(), back() and size() - 1 below from meeting an empty list.
  if (points.size() < 3) return points;
  std::vector<bool> kept(points.size(), false);
  kept.front() = true;
  kept.back() = true;
  MarkKept(points, 0, points.size() - 1, tolerance, kept);
  std::vector<engine::Vec2> simplified;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (kept[i]) simplified.push_back(points[i]);
  }
  return simplified;
}

}  // namespace

// Takes the keys to be in ascending time order.
float GetMinTime(const engine::AnimationCurve& curve) {
  return curve.Keys().empty() ? 0.0f : curve.Keys().front().time;
}

float GetMaxTime(const engine::AnimationCurve& curve) { return curve.Keys().empty() ? 0.0f : curve.Keys().back().time; }

float GetDuration(const engine::AnimationCurve& curve) { return GetMaxTime(curve) - GetMinTime(curve); }

float Differentiate(const engine::AnimationCurve& curve, float x) {
  return Differentiate(curve, x, GetMinTime(curve), GetMaxTime(curve));
}

float Differentiate(const engine::AnimationCurve& curve, float x, float xMin, float xMax) {
  const float lo = std::max(x - DELTA, xMin);
  const float hi = std::min(x + DELTA, xMax);
  if (hi == lo) return 0.0f;
  // Divides by the width actually used, not 2 * DELTA, since clamping or float rounding may have
  // narrowed it.
  return (curve.Evaluate(hi) - curve.Evaluate(lo)) / (hi - lo);
}

std::vector<float> GetPointSlopes(const engine::AnimationCurve& curve, int resolution) {
  std::vector<float> slopes;
  for (int i = 0; i < resolution; ++i) {
    // Samples cover [0, 1) whatever the curve's own time span: resolution 4 gives 0, 0.25, 0.5 and
    // 0.75, never 1.
    slopes.push_back(Differentiate(curve, static_cast<float>(i) / static_cast<float>(resolution)));
  }
  return slopes;
}

engine::AnimationCurve Derivative(const engine::AnimationCurve& curve, int resolution, float smoothing) {
  std::vector<engine::Vec2> points;
  int i = 0;
  for (const float slope : GetPointSlopes(curve, resolution)) {
    // Must repeat the division in GetPointSlopes so that each slope lands on the x it was measured
    // at.
    points.emplace_back(static_cast<float>(i++) / static_cast<float>(resolution), slope);
  }
  if (smoothing > 0.0f) points = Simplify(points, smoothing);

  std::vector<engine::Keyframe> keys;
  keys.reserve(points.size());
  for (const engine::Vec2 point : points) keys.push_back({.time = point.x, .value = point.y});
  engine::AnimationCurve derivative(std::move(keys));
  for (std::size_t key = 0; key < derivative.Keys().size(); ++key)
    derivative.SmoothTangents(static_cast<int>(key), 0.0f);
  return derivative;
}

float Integrate(const engine::AnimationCurve& curve, float xStart, float xEnd, int sliceCount) {
  if (sliceCount < 1) {
    engine::Log::Warning("AnimationCurveExtensions::Integrate: {} slices asked for; one is used", sliceCount);
    sliceCount = 1;
  }
  const float h = (xEnd - xStart) / static_cast<float>(sliceCount);
  // Each end borders one slice and so counts half; inner points border two and count whole. For y
  // = x over [0, 1] with 2 slices: 0.5 * (0.5 + 0.5) = 0.5. An xEnd below xStart makes h, and so
  // the sign, negative.
  float sum = (curve.Evaluate(xStart) + curve.Evaluate(xEnd)) / 2.0f;
  for (int i = 1; i < sliceCount; ++i) sum += curve.Evaluate(xStart + h * static_cast<float>(i));
  return h * sum;
}

}  // namespace PelkoBase::AnimationCurveExtensions
