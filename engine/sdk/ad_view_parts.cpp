/*
 * Builds the simulated ads' UI objects in code. CanvasRoot makes the persistent root; Box and
 * Label each add a child, place its rectangle, then attach the drawn component. The returned
 * references let callers adjust parts that belong to the scene.
 */
#include "engine/sdk/ad_view_parts.h"

#include <fstream>

#include "engine/assets/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"

namespace engine::ad_views {
namespace {

constexpr const char* BOLD_FONT_PATHS[] = {
    "fonts/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

// With equal anchors the size delta is the full size; with STRETCH's anchors 0 and 1, a delta of 0
// gives exactly the parent's size.
RectTransform& Place(SceneObject& object, const Placement& placement) {
  RectTransform& rect = RequireRect(object);
  rect.SetAnchors(placement.anchorMin, placement.anchorMax);
  rect.SetPivot(placement.pivot);
  rect.SetSizeDelta(placement.size);
  rect.SetAnchoredPosition(placement.position);
  return rect;
}

}  // namespace

SceneObject& CanvasRoot(Runtime& runtime, const std::string& name, int sortingOrder) {
  SceneObject& root = runtime.CreateObject(name);
  runtime.MarkPersistent(root);
  root.AddComponent<Canvas>().sortingOrder = sortingOrder;
  return root;
}

Image& Box(SceneObject& parent, const std::string& name, const Placement& placement, Color color) {
  SceneObject& object = parent.GetRuntime().CreateChild(parent, name);
  Place(object, placement);
  Image& image = object.AddComponent<Image>();
  image.color = color;
  return image;
}

Text& Label(SceneObject& parent, const std::string& name, const Placement& placement, const std::string& text,
            float size, Color color, const std::shared_ptr<Font>& font) {
  SceneObject& object = parent.GetRuntime().CreateChild(parent, name);
  Place(object, placement);
  Text& label = object.AddComponent<Text>();
  label.SetText(text);
  label.fontSize = size;
  label.color = color;
  label.font = font;
  return label;
}

// Tries the paths in order and returns the first font that loads.
std::shared_ptr<Font> BoldFont(Runtime& runtime) {
  const Resources& resources = Resources::Of(runtime);
  for (const char* path : BOLD_FONT_PATHS) {
    const std::string file = resources.ContentFile(path).string();
    // Probing first skips a path that can't be opened without calling Font::Load on it.
    if (std::ifstream probe(file); !probe) continue;
    if (std::shared_ptr<Font> font = Font::Load(file)) return font;
  }
  return nullptr;
}

}  // namespace engine::ad_views
