#pragma once
// Children top to bottom. See LayoutGroup.

#include "engine/ui/layout_group.h"

namespace engine {

class VerticalLayoutGroup final : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<VerticalLayoutGroup>& t) { t.Base<LayoutGroup>(); }
  int Axis() const override { return 1; }
};

}  // namespace engine
