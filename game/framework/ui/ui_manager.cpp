/*
 * Creates screens from templates on first use and shows them again afterwards, finding each by its
 * exact run-time type. OnAwake fills the template table; ShowPanel and ShowOverlay look for an
 * existing instance, and Create copies the template when there is none. Panels and overlays are
 * kept in separate tables: showing a panel hides the current one, while overlays leave
 * currentPanel alone.
 */
#include "game/framework/ui/ui_manager.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"

namespace PelkoBase {

void UiManager::Describe(engine::TypeBuilder<UiManager>& t) {
  t.Field<&UiManager::uiElements>("uiElements");
  t.Field<&UiManager::content>("content");
  t.Field<&UiManager::contentOffset>("contentOffset");
}

void UiManager::OnAwake() {
  Singleton<UiManager>::OnAwake();
  canvas = GetComponent<engine::Canvas>();
  panelTemplates = {};
  panels = {};
  overlays = {};
  if (!content)
    engine::Log::Error("UiManager \"{}\" has no content root; screens go under its own object", Owner().Name());
  if (!uiElements) return;
  for (std::size_t i = 0; i < uiElements->panels.size(); ++i) {
    BasePanel* panelTemplate = uiElements->panels[i].Get();
    if (!panelTemplate) {
      engine::Log::Error("Panel template {} of the UI elements is missing; it is left out", i);
      continue;
    }
    // typeid of the dereferenced pointer gives the concrete screen type, the key that later
    // lookups use.
    if (!panelTemplates.Add(typeid(*panelTemplate), *panelTemplate)) {
      engine::Log::Error("Two panel templates are of type {}; only the first is used",
                         engine::DemangledName(typeid(*panelTemplate)));
    }
  }
}

void UiManager::Start() {
  if (engine::Canvas* c = canvas.Get()) canvasSize = c->Rect().Size();
  SetVisible(true);
}

engine::Camera* UiManager::Camera() const {
  const engine::Canvas* c = canvas.Get();
  return c ? c->worldCamera.Get() : nullptr;
}

bool UiManager::IsVisible() const {
  const engine::Canvas* c = canvas.Get();
  return c && c->Enabled();
}

// The event is raised on each call, even when the state does not change or there is no canvas.
void UiManager::SetVisible(bool visible) {
  if (engine::Canvas* c = canvas.Get()) c->SetEnabled(visible);
  VisibilityChanged.Invoke(visible);
}

// Only the local y is replaced: a root at (10, 0, 5) with offset 40 moves to (10, 40, 5). The
// observable value is set before the root moves.
void UiManager::SetContentOffset(float offset) {
  if (contentOffset) contentOffset->SetAndInvoke(offset);
  if (engine::RectTransform* root = content.Get()) {
    engine::Transform& transform = root->GetTransform();
    const engine::Vec3 position = transform.LocalPosition();
    transform.SetLocalPosition({position.x, offset, position.z});
  }
}

void UiManager::LogMissing(const std::type_info& type) const {
  engine::Log::Error("Panel of type {} does not exist in list", engine::DemangledName(type));
}

BasePanel* UiManager::Create(const std::type_info& type, TypedPanels& into) {
  BasePanel* panelTemplate = panelTemplates.Find(type);
  if (!panelTemplate) return nullptr;
  engine::SceneObject& root = content ? content->Owner() : Owner();
  const engine::InstantiateParams params{.parent = &root,
                                         .worldPose = true,
                                         .position = root.GetTransform().Position(),
                                         .rotation = engine::IdentityQuat()};
  BasePanel& instance = GetRuntime().Instantiate(*panelTemplate, params);
  // The instance was created with no world rotation; clearing the local one lines it up with a
  // root that is itself turned.
  instance.GetTransform().SetLocalRotation(engine::IdentityQuat());
  into.Add(type, instance);
  return &instance;
}

// The panel is found or created before anything is hidden, so an unknown type leaves the current
// panel up.
BasePanel* UiManager::ShowPanel(const std::type_info& type) {
  BasePanel* panel = panels.Find(type);
  if (!panel) panel = Create(type, panels);
  if (!panel) {
    LogMissing(type);
    return nullptr;
  }
  // Hide must come before Show: when the requested panel is already current, the reverse order
  // would leave it hidden.
  if (BasePanel* current = currentPanel.Get()) current->Hide();
  panel->Show();
  currentPanel = panel;
  panel->Owner().SetAsFirstSibling();
  return panel;
}

// A created panel's run-time type is the type it was created for (templates are found by exact type).
void UiManager::ShowPanel(BasePanel& panel) {
  // A panel that is not in the panels table, such as an overlay, is ignored.
  if (panels.Contains(panel)) ShowPanel(typeid(panel));
}

BasePanel* UiManager::ShowOverlay(const std::type_info& type) {
  BasePanel* overlay = overlays.Find(type);
  if (!overlay) overlay = Create(type, overlays);
  if (!overlay) {
    LogMissing(type);
    return nullptr;
  }
  overlay->Show();
  return overlay;
}

// Creates the overlay ahead of its first ShowOverlay. One that already exists is left as it is,
// shown or hidden, and a type without a template is passed over without a log entry.
void UiManager::CacheOverlay(const std::type_info& type) {
  if (overlays.Find(type)) return;
  if (BasePanel* overlay = Create(type, overlays)) overlay->Hide();
}

// A Hide() may create or show other overlays: walk a copy, so the list can change under it.
void UiManager::HideAllOverlays() {
  const std::vector<TypedPanels::Entry> created = overlays.Entries();
  // Overlays added during the walk are not in the copy and so are not hidden by it; entries whose
  // panel has been destroyed are skipped.
  for (const TypedPanels::Entry& entry : created) {
    if (BasePanel* overlay = entry.panel.Get()) overlay->Hide();
  }
}

}  // namespace PelkoBase
