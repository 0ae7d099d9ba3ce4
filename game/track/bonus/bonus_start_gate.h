#pragma once
// BonusStartGate: the gate that starts the bonus run.

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class BonusStartGate : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BonusStartGate>& /*t*/) {}

  /// The runner passed the gate. Here: nothing.
  virtual void Triggered() {}
};
