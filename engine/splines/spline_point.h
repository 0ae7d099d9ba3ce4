#pragma once
// A control point of a spline, in the spline object's local space.

#include "engine/core/math.h"
#include "engine/scene/reflection.h"

namespace engine {

struct SplinePoint {
  Vec3 position{0.0f};
  /// Bezier handles as offsets from position: the curve leaves along tangentOut
  /// and arrives along tangentIn. Other spline types ignore them.
  Vec3 tangentIn{0.0f};
  Vec3 tangentOut{0.0f};
  /// Up direction of the spline at this point (need not be unit length).
  Vec3 normal{0.0f, 1.0f, 0.0f};
  /// Width factor for meshes built along the spline.
  float size = 1.0f;
  Color color{1.0f};

  static void Describe(TypeBuilder<SplinePoint>& t) {
    t.Field<&SplinePoint::position>("position");
    t.Field<&SplinePoint::tangentIn>("tangentIn");
    t.Field<&SplinePoint::tangentOut>("tangentOut");
    t.Field<&SplinePoint::normal>("normal");
    t.Field<&SplinePoint::size>("size").Range(0.0, 1000.0);
    t.Field<&SplinePoint::color>("color");
  }
};

}  // namespace engine
