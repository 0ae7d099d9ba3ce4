#pragma once

#include "engine/scene/reflection.h"

class TuningCheck;

struct MetaVars {
  static void Describe(engine::TypeBuilder<MetaVars>& t) {
    t.Field<&MetaVars::maxRvCountOnMetaScreen>("maxRvCountOnMetaScreen");
  }
  void Validate(TuningCheck& check);

  int maxRvCountOnMetaScreen = 3;  // most rewarded-video item buttons on the island item overlay
};
