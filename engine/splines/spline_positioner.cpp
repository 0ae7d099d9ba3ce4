/*
 * Converts a stored distance into the tracer's percent at each refresh, so the distance holds when
 * the spline's length changes.
 */
#include "engine/splines/spline_positioner.h"

#include "engine/splines/spline_computer.h"

namespace engine {

void SplinePositioner::Describe(TypeBuilder<SplinePositioner>& t) {
  t.Base<SplineTracer>();
  t.Field<&SplinePositioner::placement_>("placement");
  t.Field<&SplinePositioner::distance_>("distance").Range(0.0, 1e6);
}

void SplinePositioner::SetDistance(float distance) {
  // Set before Refresh, which reads distance_ only in this mode.
  placement_ = SplinePlacement::Distance;
  distance_ = distance;
  Refresh();
}

float SplinePositioner::Distance() const {
  if (placement_ == SplinePlacement::Distance) return distance_;
  const SplineComputer* spline = Spline();
  return spline ? spline->CalculateLength(0.0, Percent()) : 0.0f;
}

void SplinePositioner::Refresh() {
  const SplineComputer* spline = Spline();
  // AssignPercent is used because SetPercent would call OnPercentSet and switch the placement back
  // to Percent. On a spline of length 20, distance 5 becomes percent 0.25, then limited to the
  // clip range.
  if (spline && placement_ == SplinePlacement::Distance) AssignPercent(spline->Travel(0.0, distance_).percent);
  PlaceOnSpline();
}

}  // namespace engine
