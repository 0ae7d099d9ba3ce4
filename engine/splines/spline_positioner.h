#pragma once
// SplinePositioner: holds its object at one place on a spline, given as a
// percent or as a distance from the spline's start. A distance is kept when the
// spline's length changes (the percent follows it); a percent is kept as is.
// The place is taken again whenever the spline is rebuilt (see SplineTracer).

#include "engine/scene/reflection.h"
#include "engine/splines/spline_tracer.h"

namespace engine {

enum class SplinePlacement { Percent, Distance };

template <>
struct EnumNames<SplinePlacement> {
  static EnumInfo Make() { return {{{"Percent", 0}, {"Distance", 1}}}; }
};

class SplinePositioner final : public SplineTracer {
 public:
  static void Describe(TypeBuilder<SplinePositioner>& t);

  SplinePlacement Placement() const { return placement_; }
  /// Places the object `distance` world units from the spline's start (limited to the spline and the clip range).
  void SetDistance(float distance);
  /// The distance given to SetDistance, or the length from the start to the percent when placed by percent.
  float Distance() const;

 protected:
  void Refresh() override;
  void OnPercentSet() override { placement_ = SplinePlacement::Percent; }

 private:
  SplinePlacement placement_ = SplinePlacement::Percent;
  float distance_ = 0.0f;
};

}  // namespace engine
