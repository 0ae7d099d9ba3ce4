#pragma once

#include "engine/scene/reflection.h"

class TuningCheck;

struct InputVars {
  static void Describe(engine::TypeBuilder<InputVars>& t) {
    t.Field<&InputVars::mouseToMove>("mouseToMove");
    t.Field<&InputVars::touchToMove>("touchToMove");
  }
  void Validate(TuningCheck& check);

  float mouseToMove = 0.02f;  // kept for the authoring tools
  float touchToMove = 2.5f;   // finger travel (inches) to sideways movement (units)
};
