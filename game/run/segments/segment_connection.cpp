/*
 * Joins two chained splines at one junction object. Connect checks its input first, then places
 * the object between the two ends and links the node to both, so a failed check leaves pose and
 * node untouched.
 */
#include "game/run/segments/segment_connection.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void SegmentConnection::Describe(engine::TypeBuilder<SegmentConnection>& t) {
  t.Field<&SegmentConnection::node>("node");
}

void SegmentConnection::Connect(engine::SplineComputer* from, engine::SplineComputer* to) {
  if (!from || !to || from->PointCount() == 0 || to->PointCount() == 0) {
    engine::Log::Error("Junction \"{}\" needs two splines with points to connect", Owner().Name());
    return;
  }
  if (!node) {
    engine::Log::Error("Junction \"{}\" has no node", Owner().Name());
    return;
  }
  const int last = from->PointCount() - 1;
  const engine::SplineSample a = from->Evaluate(from->GetPointPercent(last));
  const engine::SplineSample b = to->Evaluate(to->GetPointPercent(0));
  const engine::Quat ra = a.Rotation();
  engine::Quat rb = b.Rotation();
  // q and -q are the same rotation; blend within one hemisphere so the halfway rotation never collapses.
  if (glm::dot(ra, rb) < 0.0f) rb = -rb;
  // Ends at z 10 and z 10.2 put the junction at z 10.1. With equal weights the normalised sum is
  // exactly the halfway rotation.
  GetTransform().SetPose((a.position + b.position) * 0.5f, glm::normalize((ra + rb) * 0.5f));
  node->AddConnection(*from, last);
  node->AddConnection(*to, 0);
}
