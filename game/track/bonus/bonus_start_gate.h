#pragma once
// BonusStartGate: the gate the bonus run starts through; it opens with its
// animator's "enter" trigger.

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class BonusStartGate : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BonusStartGate>& /*t*/) {}

  /// The runner passed the gate: fires "enter" on the gate's own animator (none: nothing).
  virtual void Triggered();
};
