#pragma once
// Node: a junction joining points of several splines (for instance the last
// point of one track piece and the first point of the next). Each spline finds
// its nodes by point (SplineComputer::GetNode), and tracers report the nodes
// whose points they pass (SplineTracer::NodePassed).
//
// A node joins its splines when a connection is added and, for connections
// loaded from content, when the node awakes. The node does not move the points
// it joins: placing the splines so that the points meet is up to their owners.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace engine {

class SplineComputer;

struct NodeConnection {
  Ref<SplineComputer> spline;
  int pointIndex = 0;

  static void Describe(TypeBuilder<NodeConnection>& t);
};

class Node final : public Component {
 public:
  static void Describe(TypeBuilder<Node>& t);

  /// Connections in the order added. One to a spline destroyed before it woke
  /// reads as none until the node is next changed.
  const std::vector<NodeConnection>& Connections() const { return connections_; }
  /// Joins a point of a spline. An index outside the spline's points is logged
  /// and refused; an existing connection is not added twice.
  void AddConnection(SplineComputer& spline, int pointIndex);
  /// Leaves a point of a spline; does nothing when not connected there.
  void RemoveConnection(SplineComputer& spline, int pointIndex);
  /// True when joined to the spline at any point.
  bool HasConnection(const SplineComputer& spline) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class SplineComputer;
  /// Drops connections whose spline is gone.
  void PruneDeadConnections();

  std::vector<NodeConnection> connections_;
};

}  // namespace engine
