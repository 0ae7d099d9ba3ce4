#pragma once
// SegmentConnection: the junction piece between two chained segments. It sits
// where the first segment ends and the next begins, and its node lets a runner
// or the dressing walk go on from one spline to the next.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/splines/node.h"
#include "engine/splines/spline_computer.h"

class SegmentConnection final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SegmentConnection>& t);

  /// Puts the junction halfway between the end of `from` and the start of `to`
  /// (rotation halfway between theirs) and joins `node` to the last point of
  /// `from` and the first point of `to`. A missing spline or node, or a spline
  /// without points, is logged and nothing changes.
  void Connect(engine::SplineComputer* from, engine::SplineComputer* to);

  engine::Ref<engine::Node> node;
};
