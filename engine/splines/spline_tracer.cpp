/*
 * Keeps an object at a percent of a spline and reports the triggers and nodes it crosses. A change
 * of percent is first limited to the clip range, then the object is placed, and only then are
 * crossings fired, so handlers find it at its new place. Placing also records the spline and its
 * build version, which the per-frame step compares to notice a changed shape. Refresh is the step
 * that subclasses override to work out their percent again before placing.
 */
#include "engine/splines/spline_tracer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_travel.h"
#include "engine/splines/splines.h"

namespace engine {
namespace {

// Sweep ends beyond 0..1 so that a stretch that starts at the seam of a loop
// takes in the percent there (a sweep leaves out its own start).
constexpr double BEFORE_START = -1.0;
constexpr double AFTER_END = 2.0;

double Limit(double percent, double low, double high) {
  // A NaN would pass through clamp unchanged, so it is turned into the low end. low must not
  // exceed high, which SetClipRangeQuietly ensures for the clip range.
  return std::isnan(percent) ? low : std::clamp(percent, low, high);
}

// Sorts items of one sweep in the order the sweep meets them.
template <class T>
void SortAlong(std::vector<T>& items, std::size_t first, bool forward) {
  // Only the items from first onward are sorted, so those of an earlier sweep stay ahead of those
  // of a later one.
  std::sort(items.begin() + static_cast<std::ptrdiff_t>(first), items.end(),
            [forward](const T& a, const T& b) { return forward ? a.percent < b.percent : a.percent > b.percent; });
}

struct CrossedTrigger {
  double percent;
  Event<SplineTracer&> onCross;
};

}  // namespace

void SplineTracer::Describe(TypeBuilder<SplineTracer>& t) {
  t.Field<&SplineTracer::spline_>("spline");
  t.Field<&SplineTracer::percent_>("percent").Range(0.0, 1.0);
  t.Field<&SplineTracer::clipFrom_>("clipFrom").Range(0.0, 1.0);
  t.Field<&SplineTracer::clipTo_>("clipTo").Range(0.0, 1.0);
  t.Field<&SplineTracer::motionOffset_>("motionOffset");
}

// ---- Setters ------------------------------------------------------------------------

bool SplineTracer::CanTrace(const SplineComputer& spline) const {
  // If the spline sat on this object or on a child of it, each placement would move the spline
  // too, and the place just taken would be out of date again.
  const SceneObject& holder = spline.Owner();
  if (&holder != &Owner() && !holder.IsChildOf(Owner())) return true;
  Log::Error("\"{}\" cannot trace spline \"{}\": the spline would move with the object it places", Owner().Name(),
             holder.Name());
  return false;
}

void SplineTracer::SetSpline(SplineComputer* spline) {
  if (spline && !CanTrace(*spline)) return;
  spline_ = Ref<SplineComputer>(spline);
  Refresh();
}

double SplineTracer::ClippedPercent() const {
  const double span = clipTo_ - clipFrom_;
  // With a clip range of 0.2 to 0.7, percent 0.45 reads as 0.25 / 0.5 = 0.5. An empty range reads
  // as 1 instead of dividing by zero.
  return span > 0.0 ? (percent_ - clipFrom_) / span : 1.0;
}

void SplineTracer::AssignPercent(double percent) { percent_ = Limit(percent, clipFrom_, clipTo_); }

void SplineTracer::SetPercent(double percent, bool fireEvents) {
  const double from = percent_;
  AssignPercent(percent);
  OnPercentSet();
  PlaceOnSpline();
  if (fireEvents) {
    // The sweep ends at the limited percent, not at the argument, so nothing beyond the clip range
    // fires. It runs directly from the old percent to the new one and does not go round the seam
    // of a closed spline.
    const Sweep sweep{from, percent_};
    FireCrossings({&sweep, 1});
  }
}

void SplineTracer::SetClipRange(double from, double to) {
  SetClipRangeQuietly(from, to);
  Refresh();
}

// Accepts the ends in either order and pulls the current percent into the new range, without
// placing the object. Awake relies on that, as placing is left to OnEnable.
void SplineTracer::SetClipRangeQuietly(double from, double to) {
  from = Limit(from, 0.0, 1.0);
  to = Limit(to, 0.0, 1.0);
  clipFrom_ = std::min(from, to);
  clipTo_ = std::max(from, to);
  AssignPercent(percent_);
}

void SplineTracer::SetMotionOffset(Vec2 offset) {
  motionOffset_ = offset;
  PlaceOnSpline();
}

SplineSample SplineTracer::CurrentSample() const {
  const SplineComputer* spline = Spline();
  return spline ? spline->Evaluate(percent_) : SplineSample{};
}

void SplineTracer::Rebuild() { Refresh(); }

// ---- Placing and moving -------------------------------------------------------------

void SplineTracer::PlaceOnSpline() {
  SplineComputer* spline = Spline();
  if (!spline) return;
  const SplineSample s = spline->Evaluate(percent_);
  GetTransform().SetPose(s.position + s.Right() * motionOffset_.x + s.up * motionOffset_.y, s.Rotation());
  placedOn_ = spline;
  // Read after the pose is set, so the recorded version also covers a spline rebuild that the move
  // itself may have caused.
  placedVersion_ = spline->BuildVersion();
}

bool SplineTracer::PlacedOnLatestShape() const {
  const SplineComputer* spline = Spline();
  // Having no spline counts as up to date, since there is nothing to place on.
  return !spline || (placedOn_ == spline && placedVersion_ == spline->BuildVersion());
}

void SplineTracer::StepOnSpline(float /*deltaTime*/) {
  if (!PlacedOnLatestShape()) Refresh();
}

void SplineTracer::MoveBy(double delta) {
  SplineComputer* spline = Spline();
  if (!spline) return;
  const double length = spline->CalculateLength();
  // With a narrower clip range the object stops at the range's ends even on a closed spline.
  const bool loop = spline->IsClosed() && clipFrom_ <= 0.0 && clipTo_ >= 1.0;
  const double from = percent_;
  const TravelResult result = TravelAlong(from, delta, length, clipFrom_, clipTo_, loop);
  percent_ = result.percent;
  PlaceOnSpline();

  const bool forward = delta >= 0.0;
  Sweep sweeps[2] = {{from, percent_}, {0.0, 0.0}};
  std::size_t count = 1;
  // A wrapped move is reported as sweeps that do not cross the seam. On a closed spline of length
  // 10, moving 3 from percent 0.9 ends at 0.2 and gives the sweeps 0.9 to 1 and BEFORE_START to
  // 0.2, the second of which takes in percent 0. A move of a lap or more becomes one sweep over
  // everything, so a trigger fires once however many laps were made.
  if (result.wrapped && std::abs(delta) >= length) {
    sweeps[0] = forward ? Sweep{BEFORE_START, AFTER_END} : Sweep{AFTER_END, BEFORE_START};  // a whole lap or more
  } else if (result.wrapped) {
    sweeps[0] = {from, forward ? 1.0 : 0.0};
    sweeps[1] = {forward ? BEFORE_START : AFTER_END, percent_};
    count = 2;
  }
  FireCrossings({sweeps, count});
}

// Triggers first, in the order the move met them, then one node event. The
// tracer may be destroyed or moved by any handler; what it crossed still fires
// while it lives.
void SplineTracer::FireCrossings(std::span<const Sweep> sweeps) {
  const SplineComputer* spline = Spline();
  if (!spline) return;
  // Everything crossed is gathered before the first handler runs, because a handler may change the
  // spline's triggers, links or points, which would upset the loops over them.
  std::vector<CrossedTrigger> triggers;
  std::vector<NodePass> passes;
  for (const Sweep& sweep : sweeps) {
    const bool forward = sweep.to >= sweep.from;
    const std::size_t firstTrigger = triggers.size();
    for (const SplineTriggerGroup& group : spline->TriggerGroups()) {
      if (!group.enabled) continue;
      for (const SplineTrigger& trigger : group.triggers) {
        if (trigger.CrossedBy(sweep.from, sweep.to)) {
          // Raised from a copy of the listener list: a handler may edit the triggers.
          triggers.push_back({trigger.percent, static_cast<const Event<SplineTracer&>&>(trigger.onCross)});
        }
      }
    }
    SortAlong(triggers, firstTrigger, forward);

    const std::size_t firstPass = passes.size();
    for (const SplineComputer::NodeLink& link : spline->NodeLinks()) {
      // A link can outlast its point when the spline is given fewer points; asking for that
      // point's percent would log an error and answer 0.
      if (!link.node || link.pointIndex >= spline->PointCount()) continue;
      const double at = spline->GetPointPercent(link.pointIndex);
      if (!CrossesPercent(at, sweep.from, sweep.to)) continue;
      NodePass pass{link.node, link.pointIndex, at, {}};
      for (const NodeConnection& c : link.node->Connections()) {
        // Connections whose spline no longer exists are left out, so handlers receive only those
        // that had one when the list was made.
        if (c.spline) pass.connections.push_back(c);
      }
      passes.push_back(std::move(pass));
    }
    SortAlong(passes, firstPass, forward);
  }

  for (CrossedTrigger& crossed : triggers) {
    // Checked before each trigger, since the previous handler may have destroyed this tracer.
    if (!IsAlive()) return;
    crossed.onCross.Invoke(*this);
  }
  if (!passes.empty() && IsAlive()) nodePassed_.Invoke(passes);
}

// ---- Lifecycle ----------------------------------------------------------------------

void SplineTracer::Awake() {
  // Describe binds the fields directly, so values filled in that way have not been through the
  // setters, and their checks are made here.
  if (SplineComputer* spline = Spline(); spline && !CanTrace(*spline)) spline_.Reset();
  SetClipRangeQuietly(clipFrom_, clipTo_);
}

void SplineTracer::OnEnable() {
  Splines::Of(GetRuntime()).Add(*this);
  // Places the object at once rather than at the next step, and catches up with changes made to
  // the spline while this was disabled.
  Refresh();
}

void SplineTracer::OnDisable() {
  // The service may be absent here, in which case there is no list to leave.
  if (Splines* splines = GetRuntime().FindService<Splines>()) splines->Remove(*this);
}

}  // namespace engine
