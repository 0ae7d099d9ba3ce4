#pragma once
// The curve maths of the spline types: position and derivative on one segment
// (the stretch from a control point to the next) at a curve parameter t.

#include <span>

#include "engine/core/math.h"
#include "engine/scene/reflection.h"
#include "engine/splines/spline_point.h"

namespace engine {

enum class SplineType {
  Bezier,      // cubic, shaped by each point's tangentIn and tangentOut handles
  CatmullRom,  // passes through every point; no tangents authored
  Linear,      // straight lines between the points
};

template <>
struct EnumNames<SplineType> {
  static EnumInfo Make() { return {{{"Bezier", 0}, {"CatmullRom", 1}, {"Linear", 2}}}; }
};

struct CurvePoint {
  Vec3 position{0.0f};
  /// d position / d t; may be zero where the curve stops (a Bezier end without a handle).
  Vec3 derivative{0.0f};
};

/// Segments between pointCount points: one fewer than the points when open,
/// as many as the points when closed (the last joins back to the first), and
/// none for fewer than two points.
int SegmentCount(int pointCount, bool closed);

/// The curve on segment `segment` (0 <= segment < SegmentCount) at t in 0..1.
CurvePoint EvaluateSegment(std::span<const SplinePoint> points, SplineType type, bool closed, int segment, float t);

}  // namespace engine
