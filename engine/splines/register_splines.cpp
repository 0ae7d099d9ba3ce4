/*
 * Adds the five spline component types to the registry it is given, so each must be listed here to
 * be found there.
 */
#include "engine/splines/register_splines.h"

#include "engine/splines/node.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_follower.h"
#include "engine/splines/spline_mesh.h"
#include "engine/splines/spline_positioner.h"

namespace engine {

void RegisterSplineTypes(TypeRegistry& registry) {
  registry.Add<SplineComputer>();
  registry.Add<Node>();
  registry.Add<SplineFollower>();
  registry.Add<SplinePositioner>();
  registry.Add<SplineMesh>();
}

}  // namespace engine
