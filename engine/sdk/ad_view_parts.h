#pragma once
// Building blocks of the simulated ads' views, made in code with engine/ui:
// a canvas root that survives scene loads and drawn above every game canvas,
// and placed rectangles of colour and text under it. Sizes are canvas units of
// the 1080 x 1920 reference canvas.

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::ad_views {

/// Above any canvas the game authors (the game uses orders up to a few hundred).
inline constexpr int BANNER_SORTING_ORDER = 30000;
inline constexpr int CARD_SORTING_ORDER = 30001;

struct Placement {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 size{100.0f};  // added to the anchored area's size
  Vec2 position{0.0f};
};

/// Fills the parent's whole rectangle.
inline constexpr Placement STRETCH{.anchorMin = Vec2(0.0f), .anchorMax = Vec2(1.0f), .size = Vec2(0.0f)};

/// A root object of the persistent scene with a screen-space canvas at sortingOrder.
SceneObject& CanvasRoot(Runtime& runtime, const std::string& name, int sortingOrder);
/// A child with a rectangle of colour.
Image& Box(SceneObject& parent, const std::string& name, const Placement& placement, Color color);
/// A child with a label; catches no fingers.
Text& Label(SceneObject& parent, const std::string& name, const Placement& placement, const std::string& text,
            float size, Color color, const std::shared_ptr<Font>& font);
/// The bold face of the UI font (content folder first, then the system's copy); none: the default font.
std::shared_ptr<Font> BoldFont(Runtime& runtime);

}  // namespace engine::ad_views
