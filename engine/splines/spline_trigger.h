#pragma once
// Named triggers along a spline, in groups. A trigger fires when a tracer
// (follower or positioner) moving on the spline crosses its percent in one of
// the directions it listens to. Crossing means arriving on or passing over it:
// a tracer that starts exactly on a trigger and moves away does not fire it.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/reflection.h"

namespace engine {

class SplineTracer;

enum class SplineTriggerType {
  Forward,   // fires when crossed towards percent 1
  Backward,  // fires when crossed towards percent 0
  Double,    // fires in both directions
};

template <>
struct EnumNames<SplineTriggerType> {
  static EnumInfo Make() { return {{{"Forward", 0}, {"Backward", 1}, {"Double", 2}}}; }
};

/// The listeners of one trigger, raised with the tracer that crossed it. A
/// copy starts without listeners, so that a cloned spline does not call back
/// into the listeners of the original.
class SplineTriggerEvent : public Event<SplineTracer&> {
 public:
  SplineTriggerEvent() = default;
  SplineTriggerEvent(const SplineTriggerEvent&) : Event<SplineTracer&>() {}
  SplineTriggerEvent& operator=(const SplineTriggerEvent& other) {
    if (this != &other) RemoveAllListeners();
    return *this;
  }
  SplineTriggerEvent(SplineTriggerEvent&&) noexcept = default;
  SplineTriggerEvent& operator=(SplineTriggerEvent&&) noexcept = default;
};

struct SplineTrigger {
  /// True when moving from percent `from` to percent `to` crosses this trigger in a direction it listens to.
  bool CrossedBy(double from, double to) const;

  std::string name;
  double percent = 0.0;
  SplineTriggerType type = SplineTriggerType::Double;
  bool enabled = true;
  SplineTriggerEvent onCross{};

  static void Describe(TypeBuilder<SplineTrigger>& t) {
    t.Field<&SplineTrigger::name>("name");
    t.Field<&SplineTrigger::percent>("percent").Range(0.0, 1.0);
    t.Field<&SplineTrigger::type>("type");
    t.Field<&SplineTrigger::enabled>("enabled");
  }
};

struct SplineTriggerGroup {
  std::string name;
  bool enabled = true;
  std::vector<SplineTrigger> triggers;

  static void Describe(TypeBuilder<SplineTriggerGroup>& t) {
    t.Field<&SplineTriggerGroup::name>("name");
    t.Field<&SplineTriggerGroup::enabled>("enabled");
    t.Field<&SplineTriggerGroup::triggers>("triggers");
  }
};

/// True when a move from `from` to `to` crosses `point`: forward moves take (from, to], backward moves [to, from).
bool CrossesPercent(double point, double from, double to);

}  // namespace engine
