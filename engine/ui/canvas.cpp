/*
 * Sizes a canvas's root rectangle from the screen, lays out the active objects below it and paints
 * their graphics into a draw list. ApplyScreen records the screen size and the scale computed from
 * it, and both painting and the point conversions read those recorded values, so they match the
 * last layout even if the screen has changed since. UpdateLayout therefore has to run before them;
 * OnEnable does so once, right after registering the canvas.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_node_state.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Canvas::Describe(TypeBuilder<Canvas>& t) {
  t.Field<&Canvas::scaleMode>("scaleMode");
  t.Field<&Canvas::referenceResolution>("referenceResolution");
  t.Field<&Canvas::screenMatchMode>("screenMatchMode");
  t.Field<&Canvas::matchWidthOrHeight>("matchWidthOrHeight").Range(0, 1);
  t.Field<&Canvas::scaleFactor>("scaleFactor");
  t.Field<&Canvas::sortingOrder>("sortingOrder");
  t.Field<&Canvas::worldCamera>("worldCamera");
}

void Canvas::Awake() { RequireRect(Owner()); }

void Canvas::OnEnable() {
  UiSystem& ui = UiSystem::Of(GetRuntime());
  ui.AddCanvas(*this);
  UpdateLayout();
}

// The service is looked up with FindService and may be null, in which case there is no
// registration to undo.
void Canvas::OnDisable() {
  if (UiSystem* ui = GetRuntime().FindService<UiSystem>()) ui->RemoveCanvas(*this);
}

// The values are passed by position, so their order must match what CanvasScaleSettings expects.
CanvasScaleSettings Canvas::ScaleSettings() const {
  return {scaleMode, referenceResolution, screenMatchMode, matchWidthOrHeight, scaleFactor};
}

RectTransform& Canvas::Rect() const { return RequireRect(Owner()); }

Vec2 Canvas::Size() const { return Rect().Size(); }

void Canvas::ApplyScreen() {
  appliedScreen_ = UiSystem::Of(GetRuntime()).ScreenSize();
  appliedScale_ = CanvasScaleFactor(ScaleSettings(), appliedScreen_);
  RectTransform& root = Rect();
  root.anchorMin = root.anchorMax = root.pivot = Vec2(0.5f);
  // The size is in canvas units and the position in pixels: a 1920x1080 screen at scale 2 gives a
  // size of 960x540, centred at (960, 540).
  root.sizeDelta = Vec2(appliedScreen_) / appliedScale_;
  root.anchoredPosition = Vec2(appliedScreen_) * 0.5f;
  Transform& transform = GetTransform();
  // Rotation and scale are written only when they differ, so a repeated layout of an unchanged
  // screen leaves them alone.
  if (transform.LocalRotation() != IdentityQuat()) transform.SetLocalRotation(IdentityQuat());
  if (transform.LocalScale() != Vec3(appliedScale_)) transform.SetLocalScale(Vec3(appliedScale_));
  root.Refresh();
}

namespace {

// Parents before children, so each child is placed in its parent's final rectangle.
void LayOut(const UiRegistry& registry, SceneObject& object) {
  if (RectTransform* rect = FindRect(object)) rect->Refresh();
  if (const UiParts* parts = registry.Find(object)) {
    for (LayoutGroup* group : parts->layouts) {
      if (group->IsAlive()) group->Arrange();
    }
    for (ScrollList* list : parts->scrollLists) {
      if (list->IsAlive()) list->ClampContent();
    }
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    SceneObject& child = object.Child(i);
    if (child.IsAlive() && child.ActiveInHierarchy()) LayOut(registry, child);
  }
}

}  // namespace

void Canvas::UpdateLayout() {
  ApplyScreen();
  const UiRegistry& registry = UiSystem::Of(GetRuntime()).Registry();
  for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
    SceneObject& child = Owner().Child(i);
    if (child.IsAlive() && child.ActiveInHierarchy()) LayOut(registry, child);
  }
}

void Canvas::Paint(DrawList2D& list) {
  UiPainter painter(list, static_cast<float>(appliedScreen_.y), appliedScale_);
  const UiRegistry& registry = UiSystem::Of(GetRuntime()).Registry();
  WalkUiTree(registry, Owner(), UiNodeState{}, [&](SceneObject&, const UiNodeState& state, const UiParts* parts) {
    if (!parts) return true;
    // Tints first, so a selectable's own graphic shows this frame's state.
    for (Selectable* selectable : parts->selectables) {
      if (selectable->IsAlive()) selectable->ApplyTint(state.interactable);
    }
    for (Graphic* graphic : parts->graphics) {
      if (!graphic->IsAlive()) continue;
      // Rows scrolled out of a list cost nothing.
      if (state.clipped) {
        // Both axes must overlap by more than zero, so a graphic that merely touches the clip's
        // edge is skipped too.
        const Vec2 overlap = state.clip.Intersect(graphic->Rect().WorldRectAsLaidOut()).size;
        if (overlap.x <= 0.0f || overlap.y <= 0.0f) continue;
      }
      painter.Begin(graphic->GetTransform().LocalToWorld(), state);
      graphic->Paint(painter);
    }
    return true;
  });
}

// Canvas points have their origin at the screen's centre: on a 1920x1080 screen at scale 2, pixel
// (1920, 1080) becomes (480, 270). CanvasToScreenPoint is the exact inverse.
Vec2 Canvas::ScreenToCanvasPoint(Vec2 screen) const { return (screen - Vec2(appliedScreen_) * 0.5f) / appliedScale_; }

Vec2 Canvas::CanvasToScreenPoint(Vec2 canvasPoint) const {
  return canvasPoint * appliedScale_ + Vec2(appliedScreen_) * 0.5f;
}

bool Canvas::WorldToCanvasPoint(const Camera& camera, Vec3 world, Vec2& canvasPoint) const {
  const Vec3 viewport = camera.WorldToViewportPoint(world);
  // Written as a negation so that a NaN depth is rejected as well; canvasPoint then keeps its old
  // value.
  if (!(viewport.z > 0.0f)) return false;
  canvasPoint = ScreenToCanvasPoint(Vec2(viewport) * Vec2(appliedScreen_));
  return true;
}

}  // namespace engine
