#pragma once
// UiElementsCollection: the screen templates UiManager creates panels and
// overlays from; one collection serves both.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "game/framework/ui/base_panel.h"

namespace PelkoBase {

class UiElementsCollection final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<UiElementsCollection>& t) {
    t.Field<&UiElementsCollection::panels>("panels");
  }

  std::vector<engine::Ref<BasePanel>> panels;
};

}  // namespace PelkoBase
