/*
 * Lays one strip's children along a chain of splines, in order of their authored z.
 * PositionElements turns the z differences into gaps, Walk moves along the track by each gap, and
 * NextSpline supplies the following spline at a junction. The spline and position carry over from
 * one strip to the next, so strips must be laid in track order.
 */
#include "game/run/worlds/world_environment.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/splines/node.h"

namespace {

struct Decoration {
  engine::SceneObject* object;
  engine::Vec3 localPosition;
  engine::Quat localRotation;
};

/// The spline after `current` through the junction at its last point; none when
/// there is no junction, no other connection, or the next one is `endSpline`.
engine::SplineComputer* NextSpline(const engine::SplineComputer& current, const engine::SplineComputer* endSpline) {
  // Without points, the index of the last point below would be -1.
  if (current.PointCount() == 0) return nullptr;
  const engine::Node* node = current.GetNode(current.PointCount() - 1);
  if (!node) return nullptr;
  for (const engine::NodeConnection& connection : node->Connections()) {
    engine::SplineComputer* next = connection.spline.Get();
    if (next && next != &current) return next == endSpline ? nullptr : next;
  }
  return nullptr;
}

/// Moves `position` forward by `gap` world units, hopping to following splines.
engine::SplineComputer* Walk(engine::SplineComputer* spline, double& position, float gap,
                             const engine::SplineComputer* endSpline) {
  float travelled = 0.0f;
  for (int hops = 0; spline; ++hops) {
    if (hops > WorldEnvironment::MAX_SPLINE_HOPS) {
      engine::Log::Warning("World dressing: more than {} spline hops for one gap; the track ends here",
                           WorldEnvironment::MAX_SPLINE_HOPS);
      return nullptr;
    }
    // Only the rest of the gap is asked for. With a gap of 5 and 2 units left on this spline, the
    // first pass moves 2 and the next one moves 3 on the following spline.
    const engine::TravelResult result = spline->Travel(position, gap - travelled);
    position = result.percent;
    travelled += result.moved;
    // A gap that ends exactly at the spline's end stays on this spline; the next gap then makes
    // the hop.
    if (!result.hitEnd || travelled >= gap) return spline;
    spline = NextSpline(*spline, endSpline);
    position = 0.0;
  }
  return nullptr;
}

// Drops the slope from the direction, so decorations stay upright on hills. The length test avoids
// dividing by zero when the track runs straight up or down.
engine::Quat FlatLook(engine::Vec3 forward) {
  forward.y = 0.0f;
  const float length = glm::length(forward);
  const engine::Vec3 flat = length > 0.00001f ? forward / length : engine::Vec3(0.0f);
  return engine::LookRotation(flat, engine::kUp);
}

}  // namespace

void WorldEnvironment::Describe(engine::TypeBuilder<WorldEnvironment>& t) { t.Field<&WorldEnvironment::end>("end"); }

bool WorldEnvironment::IsValidStrip() const {
  const std::string& name = Owner().Name();
  if (!end || end->Parent() != &Owner()) {
    engine::Log::Error("Decoration strip {}: its end is not one of its children", name);
    return false;
  }
  const float endZ = end->GetTransform().LocalPosition().z;
  // Written as a negation so that NaN is rejected too.
  if (!(endZ > 0.0f)) {
    engine::Log::Error("Decoration strip {}: its end (z {}) is not ahead of its start", name, endZ);
    return false;
  }
  for (const auto& child : Owner().Children()) {
    if (child->GetTransform().LocalPosition().z > endZ) {
      engine::Log::Error("Decoration strip {}: {} lies past its end", name, child->Name());
      return false;
    }
  }
  return true;
}

engine::SplineComputer* WorldEnvironment::PositionElements(engine::SplineComputer* spline, double& position,
                                                           const engine::SplineComputer* endSpline,
                                                           const IslandTest& isIsland) const {
  // Local poses are read before any child moves: placing one rewrites its local pose.
  std::vector<Decoration> decorations;
  decorations.reserve(Owner().ChildCount());
  for (const auto& child : Owner().Children()) {
    const engine::Transform& transform = child->GetTransform();
    decorations.push_back({child.get(), transform.LocalPosition(), transform.LocalRotation()});
  }
  // A stable sort keeps children with equal z in their child order. The end child is sorted and
  // walked like the others; as the furthest one in a valid strip, it carries the position to where
  // the next strip starts.
  std::stable_sort(decorations.begin(), decorations.end(),
                   [](const Decoration& a, const Decoration& b) { return a.localPosition.z < b.localPosition.z; });

  float last = 0.0f;
  for (const Decoration& decoration : decorations) {
    // Children at z 2, 2 and 5 with the end at 10 give gaps of 2, 0, 3 and 5. A gap of 0 skips the
    // walk, so both share one track point.
    const float gap = decoration.localPosition.z - last;
    if (gap > 0.0f && spline) spline = Walk(spline, position, gap, endSpline);
    // Once the track is used up, the spline stays null and the remaining children are all switched
    // off.
    if (!spline) {
      decoration.object->SetActive(false);
      continue;
    }
    const engine::SplineSample sample = spline->Evaluate(position);
    const engine::Vec3 world =
        sample.position + sample.Right() * decoration.localPosition.x + sample.up * decoration.localPosition.y;
    decoration.object->GetTransform().SetPose(world, decoration.localRotation * FlatLook(sample.forward));
    // An empty test must be skipped, since calling an empty std::function throws. Hidden
    // decorations still advance the walk, which keeps the spacing beyond the island.
    if (isIsland && isIsland(*spline)) decoration.object->SetActive(false);
    last = decoration.localPosition.z;
  }
  if (end) end->SetActive(false);
  return spline;
}
