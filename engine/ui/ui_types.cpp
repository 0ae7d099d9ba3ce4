/*
 * Adds the concrete UI components and the Font asset to the type registry, one Add per type. A new
 * UI type needs its own line here before content can name it. Shared bases such as LayoutGroup
 * have no line; VerticalLayoutGroup, for one, names its base in Describe.
 */
#include "engine/ui/ui_types.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/font.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_particle_collider.h"
#include "engine/ui/ui_particle_system.h"
#include "engine/ui/vertical_layout_group.h"

namespace engine {

void RegisterUiTypes() {
  TypeRegistry& registry = Registry();
  registry.Add<Canvas>();
  registry.Add<RectTransform>();
  registry.Add<CanvasGroup>();
  registry.Add<RectClip>();
  registry.Add<Image>();
  registry.Add<Text>();
  registry.Add<Font>();
  registry.Add<Button>();
  registry.Add<Toggle>();
  registry.Add<ScrollList>();
  registry.Add<HorizontalLayoutGroup>();
  registry.Add<VerticalLayoutGroup>();
  registry.Add<UiParticleSystem>();
  registry.Add<UiParticleCollider>();
}

}  // namespace engine
