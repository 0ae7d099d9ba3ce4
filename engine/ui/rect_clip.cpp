/*
 * Registers each clip with the UI while its component is enabled.
 */
#include "engine/ui/rect_clip.h"

#include "engine/ui/ui_system.h"

namespace engine {

void RectClip::OnEnable() { AddUiPart<RectClip>(*this); }

void RectClip::OnDisable() { RemoveUiPart<RectClip>(*this); }

}  // namespace engine
