#pragma once
// TaxGate: a gate that takes a share of the runner's money. `tax` is a
// percentage, negative for a loss (-20 takes a fifth).

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class TaxGate : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TaxGate>& t) { t.Field<&TaxGate::tax>("tax").Range(-100, 0); }

  /// The runner entered the gate. Here: nothing.
  virtual void Hide() {}
  float Tax() const { return tax; }

  float tax = -20.0f;
};
