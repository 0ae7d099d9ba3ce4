/*
 * Ties the authored controller data to its text names and to its compiled form. Each Describe
 * binds one struct's members to field names. Compiled builds the shared form on the first call and
 * hands out the same object afterwards; OnLoaded calls it only to fill that cache early, while a
 * controller built in code compiles when it is first asked for.
 */
#include "engine/anim/animator_controller.h"

#include "engine/anim/compiled_controller.h"

namespace engine {

// The numbers must equal the enumerators' values, which follow declaration order: a type inserted
// before Trigger would move it from 3 to 4, and this table would have to follow.
EnumInfo EnumNames<AnimatorParameterType>::Make() { return {{{"Float", 0}, {"Int", 1}, {"Bool", 2}, {"Trigger", 3}}}; }

EnumInfo EnumNames<AnimatorConditionMode>::Make() {
  return {{{"If", 0}, {"IfNot", 1}, {"Greater", 2}, {"Less", 3}, {"Equals", 4}, {"NotEqual", 5}}};
}

void AnimatorParameter::Describe(TypeBuilder<AnimatorParameter>& t) {
  t.Field<&AnimatorParameter::name>("name");
  t.Field<&AnimatorParameter::type>("type");
  t.Field<&AnimatorParameter::defaultFloat>("defaultFloat");
  t.Field<&AnimatorParameter::defaultInt>("defaultInt");
  t.Field<&AnimatorParameter::defaultBool>("defaultBool");
}

void AnimatorCondition::Describe(TypeBuilder<AnimatorCondition>& t) {
  t.Field<&AnimatorCondition::parameter>("parameter");
  t.Field<&AnimatorCondition::mode>("mode");
  t.Field<&AnimatorCondition::threshold>("threshold");
}

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& t) {
  t.Field<&AnimatorTransition::destination>("destination");
  t.Field<&AnimatorTransition::conditions>("conditions");
  t.Field<&AnimatorTransition::hasExitTime>("hasExitTime");
  // These ranges belong to the field description. Compiling applies its own limits: negative times
  // become 0, with no upper bound.
  t.Field<&AnimatorTransition::exitTime>("exitTime").Range(0, 1000);
  t.Field<&AnimatorTransition::duration>("duration").Range(0, 1000);
  t.Field<&AnimatorTransition::fixedDuration>("fixedDuration");
  t.Field<&AnimatorTransition::offset>("offset").Range(0, 1);
  t.Field<&AnimatorTransition::canTransitionToSelf>("canTransitionToSelf");
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& t) {
  t.Field<&AnimatorState::name>("name");
  t.Field<&AnimatorState::clip>("clip");
  t.Field<&AnimatorState::speed>("speed");
  t.Field<&AnimatorState::transitions>("transitions");
  t.Field<&AnimatorState::behaviours>("behaviours");
}

void AnimatorLayer::Describe(TypeBuilder<AnimatorLayer>& t) {
  t.Field<&AnimatorLayer::name>("name");
  t.Field<&AnimatorLayer::defaultWeight>("defaultWeight").Range(0, 1);
  t.Field<&AnimatorLayer::defaultState>("defaultState");
  t.Field<&AnimatorLayer::states>("states");
  t.Field<&AnimatorLayer::anyStateTransitions>("anyStateTransitions");
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& t) {
  t.Field<&AnimatorController::parameters>("parameters");
  t.Field<&AnimatorController::layers>("layers");
}

void AnimatorController::OnLoaded() { Compiled(); }

std::shared_ptr<const detail::CompiledController> AnimatorController::Compiled() const {
  // Nothing here clears the cache, so edits to parameters or layers after the first call do not
  // reach the compiled form. The member is mutable so that this const method can fill it.
  if (!compiled_) compiled_ = detail::CompiledController::Compile(*this);
  return compiled_;
}

}  // namespace engine
