#pragma once
// UiSystem: the runtime service behind every Canvas.
//
// FrameStage::Input (after Fingers): each canvas is laid out, then fingers are
// routed to buttons, toggles and scroll lists (UiPointers). Fingers reach the
// UI whether or not game input is switched off.
// FrameStage::Render (before the renderer): each canvas is laid out again and
// painted into DrawList(), which goes to the RenderSystem when there is one.
// Without a renderer (headless) this still runs, so layout, hit tests, events
// and the draw list behave the same.
//
// The screen size is the Fingers service's (one place for the app shell to set it).

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/draw_list_2d.h"
#include "engine/scene/runtime.h"
#include "engine/ui/ui_pointers.h"
#include "engine/ui/ui_registry.h"

namespace engine {

class Canvas;
class Font;
class Graphic;

class UiSystem final : public RuntimeService, public FrameSystem {
 public:
  static constexpr int INPUT_ORDER = 100;
  static constexpr int RENDER_ORDER = -100;
  /// Tried in order for the default font: the content folder's (a content path), then the system's copy.
  static constexpr const char* DEFAULT_FONT_PATHS[] = {
      "fonts/DejaVuSans.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  };

  explicit UiSystem(Runtime& runtime);
  ~UiSystem() override;
  static UiSystem& Of(Runtime& runtime) { return runtime.Service<UiSystem>(); }

  void Step(FrameStage stage) override;

  IVec2 ScreenSize() const;

  /// Enabled canvases on active objects, in drawing order (ascending sortingOrder, then enabling order).
  /// Valid until the next call (kept storage: steady frames allocate nothing).
  const std::vector<Canvas*>& Canvases();
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);

  /// The enabled UI components by object (kept by the components themselves).
  UiRegistry& Registry() { return registry_; }

  /// Lays out every canvas now.
  void UpdateLayout();
  /// Rebuilds DrawList() from every canvas now.
  void Paint();
  /// The triangles of the last paint, every canvas in drawing order, in window pixels.
  const DrawList2D& DrawList() const { return drawList_; }

  /// The topmost raycast target under a screen point that blocks fingers, or nullptr.
  Graphic* Raycast(Vec2 screen);

  /// The font of texts that name none; loaded on first use from
  /// DEFAULT_FONT_PATHS, content paths resolved through Resources::ContentFile
  /// (logged when none loads, and then null).
  const std::shared_ptr<Font>& DefaultFont();
  void SetDefaultFont(std::shared_ptr<Font> font) {
    defaultFont_ = std::move(font);
    defaultFontTried_ = true;
  }

 private:
  Runtime& runtime_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Canvas*> ordered_;  // storage of Canvases()
  UiRegistry registry_;
  UiPointers pointers_;
  DrawList2D drawList_;
  std::shared_ptr<Font> defaultFont_;
  bool defaultFontTried_ = false;
};

/// Lists a UI component with its runtime's UI system (call from OnEnable, as the part kind T).
template <class T>
void AddUiPart(T& component) {
  UiSystem::Of(component.GetRuntime()).Registry().template Add<T>(component.Owner(), component);
}
/// Unlists it (call from OnDisable). While the runtime tears down, no service is built anew.
template <class T>
void RemoveUiPart(T& component) {
  if (UiSystem* ui = component.GetRuntime().template FindService<UiSystem>()) {
    ui->Registry().template Remove<T>(component.Owner(), component);
  }
}

}  // namespace engine
