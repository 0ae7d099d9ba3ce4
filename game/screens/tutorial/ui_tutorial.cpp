#include "game/screens/tutorial/ui_tutorial.h"

#include "game/framework/ui/ui_manager.h"

namespace Game::UI {

namespace {

// A rectangle's first update places it by its anchored position, whatever its
// transform says: update it (and its parents) before moving it, so the move stays.
void MoveTo(engine::Transform& element, engine::Vec3 world) {
  if (engine::RectTransform* rect = engine::FindRect(element.Owner())) rect->RefreshChain();
  element.SetPosition(world);
}

// How far to move a span [low, high] so that it lies within [from, to]; centred when it is wider.
float ShiftInto(float low, float high, float from, float to) {
  if (high - low >= to - from) return (from + to - low - high) / 2.0f;
  if (low < from) return from - low;
  if (high > to) return to - high;
  return 0.0f;
}

}  // namespace

void UITutorial::Describe(engine::TypeBuilder<UITutorial>& t) {
  t.Base<PelkoBase::BasePanel>();
  t.Field<&UITutorial::canvasRect>("canvasRect");
  t.Field<&UITutorial::highlightCircle>("highlightCircle");
  t.Field<&UITutorial::highlightBackground>("highlightBackground");
  t.Field<&UITutorial::message>("message");
  t.Field<&UITutorial::aboveMaskPosition>("aboveMaskPosition");
  t.Field<&UITutorial::topMessagePosition>("topMessagePosition");
}

UITutorial* UITutorial::Instance() {
  PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance();
  return ui ? ui->ShowOverlay<UITutorial>() : nullptr;
}

void UITutorial::Awake() { mainCam = engine::Ref<engine::Camera>(engine::Camera::Active(GetRuntime())); }

void UITutorial::ShowMessage(const std::string& text) {
  if (!message) return;
  message->Owner().SetActive(true);
  message->SetText(text);
}

void UITutorial::ShowMessage(const std::string& text, engine::Vec2 screenPosition) {
  ShowMessage(text);
  if (message) PlaceOnCanvas(message->GetTransform(), screenPosition);
}

void UITutorial::ShowMessage(const std::string& text, const engine::Transform& target, engine::Vec3 worldOffset) {
  ShowMessage(text, GetScreenPosition(target, worldOffset));
}

void UITutorial::SetMessageAboveHighlight() { MoveMessageTo(aboveMaskPosition.Get()); }

void UITutorial::SetMessageOnTop() { MoveMessageTo(topMessagePosition.Get()); }

void UITutorial::HideMessage() {
  if (message) message->Owner().SetActive(false);
}

engine::Vec2 UITutorial::GetScreenPosition(const engine::Transform& target, engine::Vec3 worldOffset) {
  if (!mainCam) mainCam = engine::Ref<engine::Camera>(engine::Camera::Active(GetRuntime()));
  if (!mainCam) return engine::Vec2(0.0f);
  const engine::Vec3 screen = mainCam->WorldToScreenPoint(target.Position() + worldOffset);
  return {screen.x, screen.y};
}

void UITutorial::Highlight(const engine::Transform& target, engine::Vec3 worldOffset) {
  Highlight(GetScreenPosition(target, worldOffset));
}

void UITutorial::Highlight(engine::Vec2 screenPosition) {
  if (highlightBackground) highlightBackground->SetActive(true);
  if (!highlightCircle) return;
  PlaceOnCanvas(highlightCircle->GetTransform(), screenPosition);
  highlightCircle->SetActive(true);
}

void UITutorial::HighlightUI(engine::RectTransform& rt, float offsetX, float offsetY) {
  // Under a screen-space canvas an element's world x/y are its screen point.
  rt.RefreshChain();
  const engine::Vec3 world = rt.GetTransform().Position();
  Highlight(engine::Vec2(world.x + offsetX, world.y + offsetY));
}

void UITutorial::HideHighlight() {
  if (highlightBackground) highlightBackground->SetActive(false);
  if (highlightCircle) highlightCircle->SetActive(false);
}

void UITutorial::PlaceOnCanvas(engine::Transform& element, engine::Vec2 screenPosition) {
  engine::RectTransform* plane = canvasRect.Get();
  if (!plane) return;
  engine::Vec2 local(0.0f);  // the pivot, where a point the plane cannot take lands
  plane->ScreenPointToLocalPoint(screenPosition, local);
  MoveTo(element, plane->GetTransform().TransformPoint({local.x, local.y, 0.0f}));
}

void UITutorial::MoveMessageTo(engine::RectTransform* marker) {
  if (!message || !marker) return;
  marker->RefreshChain();  // the marker may follow the circle, placed since the last layout
  MoveTo(message->GetTransform(), marker->GetTransform().Position());
  KeepMessageOnCanvas();
}

// A highlight near an edge would put half the plate off the screen: it moves in as far as needed.
void UITutorial::KeepMessageOnCanvas() {
  engine::RectTransform* plate = message ? engine::FindRect(message->Owner()) : nullptr;
  engine::RectTransform* plane = canvasRect.Get();
  if (!plate || !plane) return;
  const engine::UiRect area = plane->WorldRect();
  const engine::UiRect rect = plate->WorldRect();
  const engine::Vec2 shift(ShiftInto(rect.min.x, rect.Max().x, area.min.x, area.Max().x),
                           ShiftInto(rect.min.y, rect.Max().y, area.min.y, area.Max().y));
  if (shift == engine::Vec2(0.0f)) return;
  engine::Transform& placed = plate->GetTransform();
  placed.SetPosition(placed.Position() + engine::Vec3(shift, 0.0f));
}

}  // namespace Game::UI
