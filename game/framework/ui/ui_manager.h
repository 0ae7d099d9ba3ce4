#pragma once
// UiManager: owns the UI canvas and the content root under which every screen
// is created from its template on first use and then kept. At most one panel
// is current: showing a panel hides the current one and draws the new one
// below every overlay. Overlays show on top without changing the current
// panel. The manager also shifts the content root for the banner ad and
// reports when the whole UI is shown or hidden.
//
// Missing templates: ShowPanel and ShowOverlay log "Panel of type <T> does not
// exist in list" and return none; nothing else changes. Hiding, pushing or
// querying a type never created does nothing.

#include <memory>
#include <typeinfo>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/core/singleton.h"
#include "game/framework/core/value_assets.h"
#include "game/framework/ui/base_panel.h"
#include "game/framework/ui/typed_panels.h"
#include "game/framework/ui/ui_elements_collection.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace PelkoBase {

class UiManager final : public Singleton<UiManager> {
 public:
  static void Describe(engine::TypeBuilder<UiManager>& t);

  /// First frame: measures the canvas, then shows the UI.
  void Start() override;

  engine::Canvas* Canvas() const { return canvas.Get(); }
  /// The canvas's world camera (overlays following world points convert through it); none when unset.
  engine::Camera* Camera() const;
  engine::Vec2 CanvasSize() const { return canvasSize; }
  bool IsVisible() const;

  /// Enables or disables the canvas, then raises VisibilityChanged (on every call).
  void SetVisible(bool visible);
  /// Publishes the offset (store and notify), then moves the content root to y = offset.
  void SetContentOffset(float offset);
  /// Replaces the templates; only effective before the manager's start-up hook.
  void SetElements(std::shared_ptr<UiElementsCollection> ui) { uiElements = std::move(ui); }

  BasePanel* ShowPanel(const std::type_info& type);
  template <class T>
  T* ShowPanel() {
    return static_cast<T*>(ShowPanel(typeid(T)));
  }
  /// Shows panel as ShowPanel of its registered type does, when it is one of the created panels.
  void ShowPanel(BasePanel& panel);

  template <class T>
  T* ShowOverlay() {
    return static_cast<T*>(ShowOverlay(typeid(T)));
  }
  /// Creates the overlay hidden, ahead of its first showing; nothing when it
  /// exists or has no template.
  template <class T>
  void CacheOverlay() {
    CacheOverlay(typeid(T));
  }
  template <class T>
  void HideOverlay() {
    if (BasePanel* overlay = overlays.Find(typeid(T))) overlay->Hide();
  }
  /// Hide() on every created overlay. Overlays that a Hide() creates or shows are left as they end up.
  void HideAllOverlays();
  /// Draws the overlay above every other screen, when it was created.
  template <class T>
  void PushOverlayToFront();

  template <class T>
  bool TryGetPanel(T*& panel) const {
    panel = static_cast<T*>(panels.Find(typeid(T)));
    return panel != nullptr;
  }
  template <class T>
  bool TryGetOverlay(T*& overlay) const {
    overlay = static_cast<T*>(overlays.Find(typeid(T)));
    return overlay != nullptr;
  }
  BasePanel* GetCurrentPanel() const { return currentPanel.Get(); }
  /// True with the current panel when its run-time type is exactly T (a class derived from T does not match).
  template <class T>
  bool TryGetCurrentPanel(T*& panel) const {
    BasePanel* current = currentPanel.Get();
    panel = current && typeid(*current) == typeid(T) ? static_cast<T*>(current) : nullptr;
    return panel != nullptr;
  }

  std::shared_ptr<UiElementsCollection> uiElements;
  engine::Ref<engine::RectTransform> content;
  std::shared_ptr<FloatValue> contentOffset;

  engine::Event<bool> VisibilityChanged;

 protected:
  void OnAwake() override;

 private:
  BasePanel* ShowOverlay(const std::type_info& type);
  void CacheOverlay(const std::type_info& type);
  /// Instantiates the template of type under the content root (the manager's own
  /// object when it has none); nullptr without a template.
  BasePanel* Create(const std::type_info& type, TypedPanels& into);
  void LogMissing(const std::type_info& type) const;

  TypedPanels panelTemplates;
  TypedPanels panels;
  TypedPanels overlays;
  engine::Ref<BasePanel> currentPanel;
  engine::Ref<engine::Canvas> canvas;
  engine::Vec2 canvasSize{0.0f};
};

template <class T>
void UiManager::PushOverlayToFront() {
  if (BasePanel* overlay = overlays.Find(typeid(T))) overlay->Owner().SetAsLastSibling();
}

}  // namespace PelkoBase
