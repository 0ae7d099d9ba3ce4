#pragma once
// Analysis of authored curves: key time span, slopes, derivative curve and
// integral. A curve with no keys has the time span [0, 0].

#include <vector>

#include "engine/assets/animation_curve.h"

namespace PelkoBase::AnimationCurveExtensions {

/// Half width of the central difference.
inline constexpr float DELTA = 0.000001f;

/// Time of the first key; 0 with no keys.
float GetMinTime(const engine::AnimationCurve& curve);
/// Time of the last key; 0 with no keys.
float GetMaxTime(const engine::AnimationCurve& curve);
float GetDuration(const engine::AnimationCurve& curve);

/// Slope at x over [first key time, last key time].
float Differentiate(const engine::AnimationCurve& curve, float x);
/// (curve(hi) - curve(lo)) / (hi - lo) with lo = max(x - DELTA, xMin), hi = min(x + DELTA, xMax):
/// one-sided at the ends. 0 when the two coincide (a curve of one key, or xMin == xMax == x).
float Differentiate(const engine::AnimationCurve& curve, float x, float xMin, float xMax);

/// Differentiate(curve, i / resolution) for i = 0 .. resolution - 1 (empty for a
/// resolution below 1). A list, not a view: clang 14 cannot build libstdc++'s views.
std::vector<float> GetPointSlopes(const engine::AnimationCurve& curve, int resolution);

/// A curve through the points (i / resolution, slope i), simplified by
/// Ramer-Douglas-Peucker at tolerance smoothing when smoothing > 0, its tangents
/// smoothed with weight 0.
engine::AnimationCurve Derivative(const engine::AnimationCurve& curve, int resolution, float smoothing);

/// Trapezoid rule over sliceCount slices. A sliceCount below 1 logs a warning and uses one slice.
float Integrate(const engine::AnimationCurve& curve, float xStart, float xEnd, int sliceCount);

}  // namespace PelkoBase::AnimationCurveExtensions
