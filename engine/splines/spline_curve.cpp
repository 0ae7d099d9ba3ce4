/*
 * Evaluates one spline segment as a position and a derivative. EvaluateSegment finds the end
 * points, and for Catmull-Rom the points beyond them, and hands them to the polynomial of the
 * type. Nothing is stored between calls.
 */
#include "engine/splines/spline_curve.h"

namespace engine {
namespace {

// Index of a point relative to `index`, wrapped on closed splines. Open
// splines have no neighbour past their ends: returns -1 there.
int Neighbour(int index, int step, int count, bool closed) {
  const int n = index + step;
  // The second modulo is needed because % keeps the sign of a negative n: with 4 points, index 0
  // and step -1 give -1, which becomes 3.
  if (closed) return ((n % count) + count) % count;
  return n >= 0 && n < count ? n : -1;
}

CurvePoint Bezier(const SplinePoint& from, const SplinePoint& to, float t) {
  const Vec3 p0 = from.position;
  const Vec3 p1 = from.position + from.tangentOut;
  const Vec3 p2 = to.position + to.tangentIn;
  const Vec3 p3 = to.position;
  const float u = 1.0f - t;
  CurvePoint c;
  c.position = u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
  c.derivative = 3.0f * u * u * (p1 - p0) + 6.0f * u * t * (p2 - p1) + 3.0f * t * t * (p3 - p2);
  return c;
}

// Runs from p1 at t = 0 to p2 at t = 1, with derivatives (p2 - p0) / 2 and (p3 - p1) / 2 there, so
// neighbouring segments join smoothly.
CurvePoint CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const Vec3 a = p2 - p0;
  const Vec3 b = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
  const Vec3 c = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
  CurvePoint r;
  r.position = 0.5f * (2.0f * p1 + a * t + b * (t * t) + c * (t * t * t));
  r.derivative = 0.5f * (a + 2.0f * b * t + 3.0f * c * (t * t));
  return r;
}

}  // namespace

int SegmentCount(int pointCount, bool closed) {
  if (pointCount < 2) return 0;
  return closed ? pointCount : pointCount - 1;
}

CurvePoint EvaluateSegment(std::span<const SplinePoint> points, SplineType type, bool closed, int segment, float t) {
  const int count = static_cast<int>(points.size());
  const int i1 = segment;
  // The last point of an open spline starts no segment: passing it would make i2 -1 and index
  // outside the span.
  const int i2 = Neighbour(segment, 1, count, closed);
  const Vec3 p1 = points[i1].position;
  const Vec3 p2 = points[i2].position;
  switch (type) {
    case SplineType::Bezier:
      return Bezier(points[i1], points[i2], t);
    case SplineType::CatmullRom: {
      // Past an open end, the missing neighbour is mirrored through the end point.
      const int i0 = Neighbour(segment, -1, count, closed);
      const int i3 = Neighbour(segment, 2, count, closed);
      // On an open spline of two points both neighbours are mirrored, and the cubic reduces to the
      // line p1 + (p2 - p1) * t.
      const Vec3 p0 = i0 >= 0 ? points[i0].position : 2.0f * p1 - p2;
      const Vec3 p3 = i3 >= 0 ? points[i3].position : 2.0f * p2 - p1;
      return CatmullRom(p0, p1, p2, p3, t);
    }
    case SplineType::Linear:
      break;
  }
  return {p1 + (p2 - p1) * t, p2 - p1};
}

}  // namespace engine
