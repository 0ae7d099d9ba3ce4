/*
 * Moves the tracer by speed times elapsed time while following; otherwise the base step runs,
 * which only places the object again after the spline changed.
 */
#include "engine/splines/spline_follower.h"

namespace engine {

void SplineFollower::Describe(TypeBuilder<SplineFollower>& t) {
  t.Base<SplineTracer>();
  t.Field<&SplineFollower::followSpeed_>("followSpeed");
  t.Field<&SplineFollower::follow_>("follow");
}

void SplineFollower::StepOnSpline(float deltaTime) {
  if (follow_) {
    MoveBy(static_cast<double>(followSpeed_) * deltaTime);
  } else {
    SplineTracer::StepOnSpline(deltaTime);
  }
}

}  // namespace engine
