/*
 * Adds the collection and manager types to the engine's type registry, one call per type.
 */
#include "game/framework/ui/ui_panel_types.h"

#include "game/framework/ui/ui_elements_collection.h"
#include "game/framework/ui/ui_manager.h"

namespace PelkoBase {

void RegisterUiPanelTypes() {
  engine::Registry().Add<UiElementsCollection>();
  engine::Registry().Add<UiManager>();
}

}  // namespace PelkoBase
