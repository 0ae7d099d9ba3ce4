/*
 * Keeps one value slot per compiled parameter and tests transition conditions against the slots.
 * Slot order is that of controller.parameters, so the indices stored in compiled conditions
 * address values_ directly, without bounds checks; Reset has to run before anything is read.
 */
#include "engine/anim/animator_parameters.h"

#include <cmath>

namespace engine::detail {

void AnimatorParameters::Reset(const CompiledController& controller) {
  values_.clear();
  for (const AnimatorParameter& p : controller.parameters) {
    const bool flag = p.type == AnimatorParameterType::Trigger ? false : p.defaultBool;
    values_.push_back({p.type, p.defaultFloat, p.defaultInt, flag});
  }
}

bool AnimatorParameters::Holds(const CompiledCondition& condition) const {
  const Value& v = values_[condition.parameter];
  const float number = v.type == AnimatorParameterType::Int ? static_cast<float>(v.integer) : v.number;
  switch (condition.mode) {
    case AnimatorConditionMode::If:
      return v.flag;
    case AnimatorConditionMode::IfNot:
      return !v.flag;
    case AnimatorConditionMode::Greater:
      return number > condition.threshold;
    case AnimatorConditionMode::Less:
      return number < condition.threshold;
    case AnimatorConditionMode::Equals:
      // The float threshold is rounded to the nearest integer, halves away from zero: 2.5 compares
      // as 3, -2.5 as -3.
      return v.integer == std::lround(condition.threshold);
    case AnimatorConditionMode::NotEqual:
      return v.integer != std::lround(condition.threshold);
  }
  // Reached only by a mode value outside the enum.
  return false;
}

bool AnimatorParameters::HoldAll(const std::vector<CompiledCondition>& conditions) const {
  for (const CompiledCondition& c : conditions) {
    if (!Holds(c)) return false;
  }
  return true;
}

}  // namespace engine::detail
