/*
 * Scrolls a content rectangle inside the list's own rectangle. Drag turns finger moves into
 * content moves and a smoothed velocity, which Update keeps applying after EndDrag while it
 * decays. Moves go through the content's anchoredPosition and end in ClampContent, which uses
 * Bounds to compare both rectangles in the list's space and cancels the velocity of an axis it had
 * to correct.
 */
#include "engine/ui/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

void ScrollList::Describe(TypeBuilder<ScrollList>& t) {
  t.Field<&ScrollList::content>("content");
  t.Field<&ScrollList::horizontal>("horizontal");
  t.Field<&ScrollList::vertical>("vertical");
  t.Field<&ScrollList::inertia>("inertia");
  t.Field<&ScrollList::decelerationRate>("decelerationRate").Range(0, 1);
}

void ScrollList::Awake() { RequireRect(Owner()); }

void ScrollList::OnEnable() { AddUiPart<ScrollList>(*this); }

void ScrollList::OnDisable() { RemoveUiPart<ScrollList>(*this); }

bool ScrollList::Bounds(UiRect& contentRect, UiRect& view) {
  RectTransform* moved = content.Get();
  // Content that is unset or not a direct child gives no bounds, since its local position would
  // not be in the list's space.
  if (!moved || moved->ParentRect() != FindRect(Owner())) return false;
  view = moved->ParentRect()->LocalRect();
  const UiRect local = moved->LocalRect();
  contentRect = {Vec2(moved->GetTransform().LocalPosition()) + local.min, local.size};
  return true;
}

void ScrollList::MoveContent(Vec2 delta) {
  if (!horizontal) delta.x = 0.0f;
  if (!vertical) delta.y = 0.0f;
  if (delta == Vec2(0.0f)) return;
  content->SetAnchoredPosition(content->AnchoredPosition() + delta);
  ClampContent();
}

void ScrollList::ClampContent() {
  UiRect box, view;
  if (!Bounds(box, view)) return;
  Vec2 shift(0.0f);
  // Horizontal: the left edges meet when the content is narrower; otherwise no gap on either side.
  if (box.size.x <= view.size.x) {
    shift.x = view.min.x - box.min.x;
  } else if (box.min.x > view.min.x) {
    shift.x = view.min.x - box.min.x;
  } else if (box.Max().x < view.Max().x) {
    shift.x = view.Max().x - box.Max().x;
  }
  // Vertical: the top edges meet when the content is shorter.
  if (box.size.y <= view.size.y) {
    shift.y = view.Max().y - box.Max().y;
  } else if (box.Max().y < view.Max().y) {
    shift.y = view.Max().y - box.Max().y;
  } else if (box.min.y > view.min.y) {
    shift.y = view.min.y - box.min.y;
  }
  if (shift == Vec2(0.0f)) return;
  // Only the corrected axis stops, so a list that scrolls both ways keeps gliding along the other.
  if (shift.x != 0.0f) velocity_.x = 0.0f;
  if (shift.y != 0.0f) velocity_.y = 0.0f;
  content->SetAnchoredPosition(content->AnchoredPosition() + shift);
}

Vec2 ScrollList::NormalizedPosition() {
  UiRect box, view;
  if (!Bounds(box, view)) return Vec2(0.0f);
  const Vec2 slack = box.size - view.size;
  // Content 500 high in a view 200 high has a slack of 300; with its top 150 above the view's top
  // this gives 0.5.
  return {slack.x > 0.0f ? (view.min.x - box.min.x) / slack.x : 0.0f,
          slack.y > 0.0f ? (box.Max().y - view.Max().y) / slack.y : 0.0f};
}

void ScrollList::SetNormalizedPosition(Vec2 position) {
  UiRect box, view;
  if (!Bounds(box, view)) return;
  const Vec2 slack = glm::max(box.size - view.size, Vec2(0.0f));
  const Vec2 p = glm::clamp(position, Vec2(0.0f), Vec2(1.0f));
  const Vec2 wantedMin(view.min.x - p.x * slack.x, view.Max().y + p.y * slack.y - box.size.y);
  content->SetAnchoredPosition(content->AnchoredPosition() + (wantedMin - box.min));
  ClampContent();
}

void ScrollList::BeginDrag() {
  dragging_ = true;
  velocity_ = Vec2(0.0f);
}

void ScrollList::Drag(Vec2 fromScreen, Vec2 toScreen) {
  RectTransform& view = RequireRect(Owner());
  Vec2 from, to;
  if (!view.ScreenPointToLocalPoint(fromScreen, from) || !view.ScreenPointToLocalPoint(toScreen, to)) return;
  const float dt = GetRuntime().GetClock().RealDeltaTime();
  // Averaging with the previous value evens out jumpy finger samples: from rest, 10 units in 0.02
  // s are 500 per second and give 250.
  if (dt > 0.0f) velocity_ = glm::mix(velocity_, (to - from) / dt, 0.5f);
  MoveContent(to - from);
}

void ScrollList::EndDrag() {
  dragging_ = false;
  if (!inertia) velocity_ = Vec2(0.0f);
}

void ScrollList::Update() {
  if (dragging_ || velocity_ == Vec2(0.0f)) return;
  const float dt = GetRuntime().GetClock().RealDeltaTime();
  const float rate = std::clamp(decelerationRate, 0.0f, 1.0f);
  // The power makes the slowdown independent of the frame rate: at 0.135 a speed of 1000 falls to
  // 135 after one second, however many frames that took.
  velocity_ *= std::pow(rate, dt);
  // Decay by a share only creeps towards zero, so the glide is ended below one unit per second.
  if (glm::length(velocity_) < 1.0f) {
    velocity_ = Vec2(0.0f);
    return;
  }
  MoveContent(velocity_ * dt);
}

}  // namespace engine
