/*
 * A panel's visibility is the active flag of its own object; no second state is kept.
 */
#include "game/framework/ui/base_panel.h"

#include "engine/scene/scene_object.h"

namespace PelkoBase {

void BasePanel::Show() { Owner().SetActive(true); }

void BasePanel::Hide() { Owner().SetActive(false); }

bool BasePanel::IsVisible() const { return Owner().ActiveSelf(); }

}  // namespace PelkoBase
