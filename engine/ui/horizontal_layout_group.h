#pragma once
// Children left to right. See LayoutGroup.

#include "engine/ui/layout_group.h"

namespace engine {

class HorizontalLayoutGroup final : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<HorizontalLayoutGroup>& t) { t.Base<LayoutGroup>(); }
  int Axis() const override { return 0; }
};

}  // namespace engine
