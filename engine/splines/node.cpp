/*
 * Keeps the link between a node and its splines on both sides: the node lists spline and point,
 * and the spline holds a link back. Adding or removing a connection updates both lists, Awake
 * creates the back links for connections that came from content, and OnDestroy takes them away.
 */
#include "engine/splines/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/splines/spline_computer.h"

namespace engine {

void NodeConnection::Describe(TypeBuilder<NodeConnection>& t) {
  t.Field<&NodeConnection::spline>("spline");
  t.Field<&NodeConnection::pointIndex>("pointIndex").Range(0, 1 << 20);
}

void Node::Describe(TypeBuilder<Node>& t) { t.Field<&Node::connections_>("connections"); }

void Node::AddConnection(SplineComputer& spline, int pointIndex) {
  PruneDeadConnections();
  if (pointIndex < 0 || pointIndex >= spline.PointCount()) {
    Log::Error("Node \"{}\" cannot join point {} of spline \"{}\", which has {} points", Owner().Name(), pointIndex,
               spline.Owner().Name(), spline.PointCount());
    return;
  }
  const bool known = std::any_of(connections_.begin(), connections_.end(), [&](const NodeConnection& c) {
    return c.spline == &spline && c.pointIndex == pointIndex;
  });
  // A known connection is not stored again, but the back link is still requested below, since
  // Awake may not have made it yet. AddNodeLink ignores a link it already has.
  if (!known) connections_.push_back({Ref<SplineComputer>(spline), pointIndex});
  spline.AddNodeLink(pointIndex, *this);
}

void Node::RemoveConnection(SplineComputer& spline, int pointIndex) {
  std::erase_if(connections_, [&](const NodeConnection& c) {
    return !c.spline || (c.spline == &spline && c.pointIndex == pointIndex);
  });
  spline.RemoveNodeLink(pointIndex, *this);
}

bool Node::HasConnection(const SplineComputer& spline) const {
  return std::any_of(connections_.begin(), connections_.end(),
                     [&](const NodeConnection& c) { return c.spline.Get() == &spline; });
}

void Node::PruneDeadConnections() {
  std::erase_if(connections_, [](const NodeConnection& c) { return !c.spline; });
}

void Node::Awake() {
  // Pruning first means every spline in the loop can be dereferenced. A connection past the last
  // point is logged and gets no back link, yet stays in the list.
  PruneDeadConnections();
  for (const NodeConnection& c : connections_) {
    if (c.pointIndex < c.spline->PointCount()) {
      c.spline->AddNodeLink(c.pointIndex, *this);
    } else {
      Log::Error("Node \"{}\" joins point {} of spline \"{}\", which has {} points", Owner().Name(), c.pointIndex,
                 c.spline->Owner().Name(), c.spline->PointCount());
    }
  }
}

void Node::OnDestroy() {
  for (const NodeConnection& c : connections_) {
    // A spline may have been destroyed before this node, hence the test.
    if (c.spline) c.spline->RemoveNodeLink(c.pointIndex, *this);
  }
}

}  // namespace engine
