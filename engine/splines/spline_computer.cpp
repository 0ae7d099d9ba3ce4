/*
 * Owns a spline's control points and settings and answers queries in world space through a sample
 * table built on demand. Setters only mark the table dirty; queries that need it call EnsureBuilt
 * first, so several edits in a row cost one build. The class also holds the links to nodes that
 * join its points, which Node adds and removes.
 */
#include "engine/splines/spline_computer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/splines/node.h"

namespace engine {
namespace {

// NaN needs its own case, as std::clamp would let it through and SampleTable turns the percent
// into an index.
double ClampPercent(double percent) { return std::isnan(percent) ? 0.0 : std::clamp(percent, 0.0, 1.0); }

}  // namespace

void SplineComputer::Describe(TypeBuilder<SplineComputer>& t) {
  t.Field<&SplineComputer::points_>("points");
  t.Field<&SplineComputer::type_>("type");
  t.Field<&SplineComputer::closed_>("closed");
  t.Field<&SplineComputer::sampleRate_>("sampleRate").Range(1, MAX_SAMPLE_RATE);
  t.Field<&SplineComputer::triggerGroups_>("triggerGroups");
}

// ---- Points -------------------------------------------------------------------------

void SplineComputer::SetPoints(std::vector<SplinePoint> points) {
  points_ = std::move(points);
  Rebuild();
}

// Shared guard of the methods that take a point index. It logs under the caller's name, and each
// caller then leaves without changing anything or returns a fallback.
bool SplineComputer::ValidIndex(int index, const char* operation) const {
  if (index >= 0 && index < PointCount()) return true;
  Log::Error("{}: point {} is out of range on spline \"{}\" with {} points", operation, index, Owner().Name(),
             PointCount());
  return false;
}

void SplineComputer::SetPoint(int index, const SplinePoint& point) {
  if (!ValidIndex(index, "SetPoint")) return;
  points_[index] = point;
  Rebuild();
}

Vec3 SplineComputer::PointWorldPosition(int index) const {
  if (!ValidIndex(index, "PointWorldPosition")) return GetTransform().Position();
  return GetTransform().TransformPoint(points_[index].position);
}

void SplineComputer::SetPointWorldPosition(int index, Vec3 position) {
  if (!ValidIndex(index, "SetPointWorldPosition")) return;
  // Points are stored in local space, so the world position is converted with the transform as it
  // stands now. If the object moves later, the point moves with it.
  points_[index].position = GetTransform().InverseTransformPoint(position);
  Rebuild();
}

void SplineComputer::SetType(SplineType type) {
  type_ = type;
  Rebuild();
}

void SplineComputer::SetClosed(bool closed) {
  closed_ = closed;
  Rebuild();
}

void SplineComputer::SetSampleRate(int samplesPerSegment) {
  // A rate of 0 becomes 1 with a warning, and the rebuild still happens.
  const int limited = std::clamp(samplesPerSegment, 1, MAX_SAMPLE_RATE);
  if (limited != samplesPerSegment) {
    Log::Warning("Sample rate {} of spline \"{}\" is outside 1..{}; using {}", samplesPerSegment, Owner().Name(),
                 MAX_SAMPLE_RATE, limited);
  }
  sampleRate_ = limited;
  Rebuild();
}

// ---- Building -----------------------------------------------------------------------

void SplineComputer::Rebuild() { dirty_ = true; }

void SplineComputer::RebuildImmediate() {
  // Marking the table dirty first forces a build even when neither points nor transform changed,
  // so the build version always goes up.
  Rebuild();
  EnsureBuilt();
}

std::uint64_t SplineComputer::BuildVersion() const {
  // Applies pending edits before reading the number; otherwise a caller comparing versions would
  // miss a change that no query had built yet.
  EnsureBuilt();
  return buildVersion_;
}

void SplineComputer::EnsureBuilt() const {
  const Transform& transform = GetTransform();
  // The samples are in world space, so moving the object makes them as stale as editing a point
  // does. Both conditions must hold to keep the table.
  if (!dirty_ && builtTransformVersion_ == transform.Version()) return;
  table_.Build(points_, type_, closed_, sampleRate_, transform.LocalToWorld(), transform.Rotation());
  dirty_ = false;
  builtTransformVersion_ = transform.Version();
  ++buildVersion_;
}

// ---- Queries ------------------------------------------------------------------------

SplineSample SplineComputer::ObjectSample(double percent) const {
  // Stands in for a spline without points: the object's own position and axes, with the requested
  // percent kept.
  const Transform& transform = GetTransform();
  SplineSample s;
  s.position = transform.Position();
  s.forward = transform.Forward();
  s.up = transform.Up();
  s.percent = percent;
  return s;
}

SplineSample SplineComputer::Evaluate(double percent) const {
  EnsureBuilt();
  const double p = ClampPercent(percent);
  // An empty table must not be evaluated, hence the check after building.
  return table_.Empty() ? ObjectSample(p) : table_.Evaluate(p);
}

Vec3 SplineComputer::EvaluatePosition(double percent) const { return Evaluate(percent).position; }

double SplineComputer::GetPointPercent(int index) const {
  if (!ValidIndex(index, "GetPointPercent")) return 0.0;
  EnsureBuilt();
  return table_.PointPercent(index);
}

TravelResult SplineComputer::Travel(double from, float distance, SplineDirection direction) const {
  EnsureBuilt();
  // TravelAlong takes a signed distance, so 3 units backward go in as -3. The 0.0 and 1.0 pass the
  // whole spline as the range.
  const double delta = direction == SplineDirection::Forward ? distance : -static_cast<double>(distance);
  return TravelAlong(from, delta, table_.Length(), 0.0, 1.0, closed_);
}

float SplineComputer::CalculateLength(double from, double to) const {
  EnsureBuilt();
  // The order of the two percents does not matter: 0.25 and 0.75 on a spline 40 long give 20
  // either way. A closed spline is not measured across its seam, so 0.9 to 0.1 counts 0.8 of the
  // length.
  return static_cast<float>(std::abs(ClampPercent(to) - ClampPercent(from)) * table_.Length());
}

// ---- Nodes --------------------------------------------------------------------------

Node* SplineComputer::GetNode(int pointIndex) const {
  // When several nodes join the same point, the live link added first wins.
  for (const NodeLink& link : nodeLinks_) {
    if (link.pointIndex == pointIndex && link.node) return link.node.Get();
  }
  return nullptr;
}

void SplineComputer::AddNodeLink(int pointIndex, Node& node) {
  // Dead links are cleared whenever one is added, so the list does not keep growing as nodes come
  // and go. The same node may link several points, so a duplicate means both point and node match.
  std::erase_if(nodeLinks_, [](const NodeLink& link) { return !link.node; });
  for (const NodeLink& link : nodeLinks_) {
    if (link.pointIndex == pointIndex && link.node == &node) return;
  }
  nodeLinks_.push_back({pointIndex, Ref<Node>(node)});
}

void SplineComputer::RemoveNodeLink(int pointIndex, const Node& node) {
  std::erase_if(nodeLinks_, [&](const NodeLink& link) {
    return !link.node || (link.pointIndex == pointIndex && link.node.Get() == &node);
  });
}

void SplineComputer::OnDestroy() {
  for (const NodeLink& link : nodeLinks_) {
    // Nodes destroyed earlier read as null and are skipped.
    if (Node* node = link.node.Get()) node->PruneDeadConnections();
  }
  nodeLinks_.clear();
}

}  // namespace engine
