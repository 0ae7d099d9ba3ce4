#pragma once
// The parameter values of one animator, in the controller's order. Internal to
// engine/anim; the Animator checks names and kinds before it gets here.

#include <vector>

#include "engine/anim/compiled_controller.h"

namespace engine::detail {

class AnimatorParameters {
 public:
  /// Every parameter back to its default; triggers clear.
  void Reset(const CompiledController& controller);

  float Float(int index) const { return values_[index].number; }
  int Int(int index) const { return values_[index].integer; }
  bool Bool(int index) const { return values_[index].flag; }  // also triggers
  void SetFloat(int index, float value) { values_[index].number = value; }
  void SetInt(int index, int value) { values_[index].integer = value; }
  void SetBool(int index, bool value) { values_[index].flag = value; }

  bool Holds(const CompiledCondition& condition) const;
  /// All conditions hold (true for none).
  bool HoldAll(const std::vector<CompiledCondition>& conditions) const;

 private:
  struct Value {
    AnimatorParameterType type = AnimatorParameterType::Float;
    float number = 0.0f;
    int integer = 0;
    bool flag = false;
  };
  std::vector<Value> values_;
};

}  // namespace engine::detail
