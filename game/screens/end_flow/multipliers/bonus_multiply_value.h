#pragma once
// BonusMultiplyValue: marks one zone of the tap-time bar with its factor. The
// bar's animator keeps only the zone under the marker active.

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class BonusMultiplyValue final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BonusMultiplyValue>& t) { t.Field<&BonusMultiplyValue::value>("value"); }

  int value = 1;
};
