/*
 * Tests a move against a percent, after a trigger's own enabled and direction filters.
 */
#include "engine/splines/spline_trigger.h"

namespace engine {

bool CrossesPercent(double point, double from, double to) {
  // Leaving out the start stops joined moves, 0.2 to 0.5 then 0.5 to 0.8, from both crossing 0.5.
  if (to > from) return from < point && point <= to;
  if (to < from) return to <= point && point < from;
  return false;
}

bool SplineTrigger::CrossedBy(double from, double to) const {
  if (!enabled) return false;
  if (type == SplineTriggerType::Forward && to < from) return false;
  if (type == SplineTriggerType::Backward && to > from) return false;
  return CrossesPercent(percent, from, to);
}

}  // namespace engine
