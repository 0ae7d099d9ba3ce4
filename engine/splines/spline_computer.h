#pragma once
// SplineComputer: a spline through control points kept in its object's local
// space, sampled in world space under the object's current transform.
//
// Percent: every position on a spline is named by a percent, 0 at the first
// point and 1 at the end (back at the first point on a closed spline), spread
// uniformly in arc length: percent 0.5 lies half the spline's length from its
// start, and CalculateLength(a, b) is |b - a| times the whole length.
// Lengths are measured along straight steps between the samples (SampleRate
// per segment), so a tight curve reads a little short: about 0.1% for a
// radius-10 circle of four points at the default rate.
//
// The samples are rebuilt lazily: at the first query after the points, the
// type, the sample rate or the closed flag changed, or after the object or one
// of its parents moved (Transform::Version). RebuildImmediate builds at once.

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/splines/sample_table.h"
#include "engine/splines/spline_curve.h"
#include "engine/splines/spline_point.h"
#include "engine/splines/spline_sample.h"
#include "engine/splines/spline_travel.h"
#include "engine/splines/spline_trigger.h"

namespace engine {

class Node;

class SplineComputer final : public Component {
 public:
  /// A junction node joined to one of this spline's points.
  struct NodeLink {
    int pointIndex = 0;
    Ref<Node> node;
  };

  static constexpr int MAX_SAMPLE_RATE = 100;

  static void Describe(TypeBuilder<SplineComputer>& t);

  // ---- Points, in local space ----------------------------------------------------
  const std::vector<SplinePoint>& Points() const { return points_; }
  int PointCount() const { return static_cast<int>(points_.size()); }
  void SetPoints(std::vector<SplinePoint> points);
  /// Replaces one point; an index out of range is logged and ignored.
  void SetPoint(int index, const SplinePoint& point);
  /// World position of a point; the object's position (logged) for an index out of range.
  Vec3 PointWorldPosition(int index) const;
  /// Moves a point to a world position; an index out of range is logged and ignored.
  void SetPointWorldPosition(int index, Vec3 position);

  SplineType Type() const { return type_; }
  void SetType(SplineType type);
  bool IsClosed() const { return closed_; }
  void SetClosed(bool closed);
  /// Samples taken per segment (between two points) for the arc-length table.
  int SampleRate() const { return sampleRate_; }
  /// Values outside 1..MAX_SAMPLE_RATE are logged and limited to that range.
  void SetSampleRate(int samplesPerSegment);

  // ---- Building --------------------------------------------------------------------
  /// Marks the samples stale; they are rebuilt at the next query.
  void Rebuild();
  void RebuildImmediate();
  /// Bumped by every rebuild: users that keep results (meshes, tracers) compare it.
  /// Reading it brings the samples up to date first.
  std::uint64_t BuildVersion() const;

  // ---- Queries, in world space ------------------------------------------------------
  // Percents are limited to 0..1 (a NaN reads as 0). A spline without points
  // answers with its object's own position and axes and a length of 0.

  SplineSample Evaluate(double percent) const;
  Vec3 EvaluatePosition(double percent) const;
  /// Percent of control point `index`; 0 (logged) for an index out of range.
  double GetPointPercent(int index) const;
  /// Moves `distance` world units from percent `from` in a direction (a negative
  /// distance goes the other way). An open spline stops at its ends; a closed
  /// one loops. The result says how far it got and whether it hit an end.
  TravelResult Travel(double from, float distance, SplineDirection direction = SplineDirection::Forward) const;
  /// World length of the stretch between two percents, in either order.
  float CalculateLength(double from = 0.0, double to = 1.0) const;

  // ---- Triggers ------------------------------------------------------------------------
  /// Trigger groups in authored order; edit them in place (no rebuild needed).
  std::vector<SplineTriggerGroup>& TriggerGroups() { return triggerGroups_; }
  const std::vector<SplineTriggerGroup>& TriggerGroups() const { return triggerGroups_; }

  // ---- Junction nodes ------------------------------------------------------------------
  /// The first live node joined at a point, or nullptr.
  Node* GetNode(int pointIndex) const;
  /// Every node joined to this spline (dead ones read as none), in joining order.
  const std::vector<NodeLink>& NodeLinks() const { return nodeLinks_; }

  void OnDestroy() override;

 private:
  friend class Node;

  void AddNodeLink(int pointIndex, Node& node);
  void RemoveNodeLink(int pointIndex, const Node& node);
  bool ValidIndex(int index, const char* operation) const;
  void EnsureBuilt() const;
  SplineSample ObjectSample(double percent) const;

  std::vector<SplinePoint> points_;
  SplineType type_ = SplineType::Bezier;
  bool closed_ = false;
  int sampleRate_ = 10;
  std::vector<SplineTriggerGroup> triggerGroups_;

  std::vector<NodeLink> nodeLinks_;
  mutable SampleTable table_;
  mutable bool dirty_ = true;
  mutable std::uint64_t builtTransformVersion_ = 0;
  mutable std::uint64_t buildVersion_ = 0;
};

}  // namespace engine
