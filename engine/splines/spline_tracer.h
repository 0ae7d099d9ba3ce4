#pragma once
// SplineTracer: the base of components that place their object on a spline
// (SplineFollower, SplinePositioner). The object takes the position of the
// spline at the tracer's percent, moved by the motion offset along the
// sample's right (x) and up (y) axes, and the sample's rotation.
//
// Tracers are stepped by the Splines service in FrameStage::Animation while
// enabled and active: followers move, and every tracer is placed again when
// its spline was rebuilt (its points or transform changed) since it was last
// placed. The setters below place the object at once.
//
// Percent is the percent on the spline (see SplineComputer). The clip range
// limits where the tracer may go; the clipped percent runs 0..1 over it.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/splines/node.h"
#include "engine/splines/spline_sample.h"

namespace engine {

class SplineComputer;
class Splines;

/// A junction node whose point a tracer passed.
struct NodePass {
  Ref<Node> node;
  /// The point of the tracer's spline the node sits on, and its percent.
  int pointIndex = 0;
  double percent = 0.0;
  /// The node's live connections when it was passed.
  std::vector<NodeConnection> connections;
};

class SplineTracer : public Component {
 public:
  static void Describe(TypeBuilder<SplineTracer>& t);

  /// The spline traced, or nullptr.
  SplineComputer* Spline() const { return spline_.Get(); }
  /// Puts the tracer on a spline (nullptr: on none) at its current percent and
  /// places the object. A spline on the tracer's own object or below it would
  /// move with the object it moves: that is logged and refused.
  void SetSpline(SplineComputer* spline);

  /// The percent on the spline, within the clip range.
  double Percent() const { return percent_; }
  /// The percent within the clip range, 0 at its start and 1 at its end (1 when the range is empty).
  double ClippedPercent() const;
  /// Moves to a percent on the spline (limited to the clip range) and places the
  /// object. With fireEvents, the triggers and nodes between the old and the new
  /// percent fire as if the tracer had moved there; without, none fire.
  void SetPercent(double percent, bool fireEvents = false);

  double ClipFrom() const { return clipFrom_; }
  double ClipTo() const { return clipTo_; }
  /// Limits the tracer to a stretch of the spline (percents, in either order).
  void SetClipRange(double from, double to);

  /// Offset from the spline's centre line: x along the sample's right, y along its up, in world units.
  Vec2 MotionOffset() const { return motionOffset_; }
  void SetMotionOffset(Vec2 offset);

  /// The spline's centre-line sample at the current percent (the motion offset
  /// not applied). A default sample at the origin when there is no spline.
  SplineSample CurrentSample() const;

  /// Places the object at once on the spline's latest shape.
  void Rebuild();

  /// Raised once per move with the nodes passed, in the order passed, after the
  /// move's triggers. Handlers may switch the tracer to another spline.
  Event<const std::vector<NodePass>&>& NodePassed() { return nodePassed_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  SplineTracer() = default;

  /// One Animation-stage step (scaled frame time).
  virtual void StepOnSpline(float deltaTime);
  /// Places the object again after the spline or its shape changed.
  virtual void Refresh() { PlaceOnSpline(); }
  /// Called after SetPercent stored a new percent, before the object is placed.
  virtual void OnPercentSet() {}

  /// Moves delta world units along the spline (negative: backwards) within the
  /// clip range, looping on a closed spline with a full clip range; places the
  /// object and fires what the move crossed.
  void MoveBy(double delta);
  /// Stores a percent, limited to the clip range, without placing or firing.
  void AssignPercent(double percent);
  void PlaceOnSpline();
  bool PlacedOnLatestShape() const;

 private:
  friend class Splines;

  /// One monotonic stretch of a move, from -> to; ends outside 0..1 take in the seam of a loop.
  struct Sweep {
    double from;
    double to;
  };
  void FireCrossings(std::span<const Sweep> sweeps);
  /// Orders and limits the clip range (content may give it reversed) and keeps the percent inside.
  void SetClipRangeQuietly(double from, double to);
  bool CanTrace(const SplineComputer& spline) const;

  Ref<SplineComputer> spline_;
  double percent_ = 0.0;
  double clipFrom_ = 0.0;
  double clipTo_ = 1.0;
  Vec2 motionOffset_{0.0f};

  Event<const std::vector<NodePass>&> nodePassed_;
  std::uint64_t placedVersion_ = 0;
  const SplineComputer* placedOn_ = nullptr;
};

}  // namespace engine
