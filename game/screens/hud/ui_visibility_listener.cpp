/*
 * Connects once to the UI manager's visibility event and switches its own object on or off with
 * it.
 */
#include "game/screens/hud/ui_visibility_listener.h"

#include "engine/scene/scene_object.h"
#include "game/framework/ui/ui_manager.h"

namespace Game::UI {

void UIVisibilityListener::Awake() {
  // Connected here and not tied to enabling: hiding deactivates this very object, and the
  // connection must outlast that to show it again.
  if (PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance())
    listening =
        ui->VisibilityChanged.Connect(engine::Listener<bool>::Bind(this, &UIVisibilityListener::OnVisibilityChanged));
}

void UIVisibilityListener::OnVisibilityChanged(bool visible) { Owner().SetActive(visible); }

}  // namespace Game::UI
