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
  float touchToMove = 0.02f;  // finger travel (pixels) to sideways movement (units)
};
