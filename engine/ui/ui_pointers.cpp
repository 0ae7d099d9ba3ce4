/*
 * Turns each finger into at most one Pointer that remembers what it pressed, which ScrollList it
 * may drag and where it began. Route runs once per frame: Press creates the record when a finger
 * lands on a graphic, later frames update it, and the lift removes it. A record starts as a press
 * and may turn into a drag, which gives up the press for good.
 */
#include "engine/ui/ui_pointers.h"

#include <algorithm>

#include "engine/input/fingers.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

template <class T>
T* NearestEnabledAbove(SceneObject& from) {
  // The search starts at the object itself; a disabled component does not end it, so an enabled
  // one further up can still be found.
  for (SceneObject* object = &from; object; object = object->Parent()) {
    T* found = object->GetComponent<T>();
    if (found && found->Enabled()) return found;
  }
  return nullptr;
}

}  // namespace

UiPointers::Pointer* UiPointers::Find(std::int64_t source) {
  for (Pointer& pointer : pointers_) {
    if (pointer.source == source) return &pointer;
  }
  return nullptr;
}

bool UiPointers::Over(const Selectable& selectable, const Graphic* hit) {
  return hit && (&hit->Owner() == &selectable.Owner() || hit->Owner().IsChildOf(selectable.Owner()));
}

void UiPointers::Press(UiSystem& ui, std::int64_t source, Vec2 at) {
  Graphic* hit = ui.Raycast(at);
  // A finger that lands beside the UI gets no record, so Route skips it until it goes down again.
  if (!hit) return;
  Pointer pointer;
  pointer.source = source;
  pointer.start = at;
  pointer.scroll = NearestEnabledAbove<ScrollList>(hit->Owner());
  Selectable* selectable = NearestEnabledAbove<Selectable>(hit->Owner());
  const bool heldElsewhere = std::any_of(pointers_.begin(), pointers_.end(),
                                         [&](const Pointer& other) { return other.pressed == selectable; });
  if (selectable && selectable->IsInteractable() && !heldElsewhere) pointer.pressed = selectable;
  // Stored even with nothing to press, since the finger may still drag the scroll list.
  pointers_.push_back(pointer);
}

void UiPointers::Route(UiSystem& ui, const Fingers& fingers) {
  const float dragThreshold = ScrollList::DRAG_THRESHOLD_INCHES * fingers.Dpi();
  for (std::size_t i = 0; i < fingers.Count(); ++i) {
    const Finger& finger = fingers.At(i);
    // A finger that goes down and up within one frame is pressed here and clicked further down in
    // the same pass.
    if (finger.wentDown) Press(ui, finger.source, finger.startScreenPosition);
    // Looked up after Press, whose push_back may move the records.
    Pointer* pointer = Find(finger.source);
    if (!pointer) continue;

    ScrollList* scroll = pointer->scroll.Get();
    if (scroll && !pointer->dragging && glm::length(finger.screenPosition - pointer->start) > dragThreshold) {
      pointer->dragging = true;
      if (Selectable* pressed = pointer->pressed.Get()) pressed->SetPressState(false, false);
      pointer->pressed.Reset();
      scroll->BeginDrag();
      // The first drag covers the whole way from the start, so the threshold distance is not lost.
      // With a threshold of 20 pixels, a finger from x 100 does nothing at 115; at 130 it drags
      // 100 to 130, and the next frame continues from 130.
      scroll->Drag(pointer->start, finger.screenPosition);
    } else if (scroll && pointer->dragging && !(finger.wentUp && finger.ScreenDelta() == Vec2(0.0f))) {
      // A lift where the finger last was is no pause: it must not slow the glide.
      scroll->Drag(finger.lastScreenPosition, finger.screenPosition);
    }

    Selectable* pressed = pointer->pressed.Get();
    // Cast again each frame, so a finger that slid off its selectable lifts without a click, and
    // one that slid back still clicks.
    const bool over = pressed && Over(*pressed, ui.Raycast(finger.screenPosition));
    if (pressed) pressed->SetPressState(!finger.wentUp, over);
    if (!finger.wentUp) continue;
    if (scroll && pointer->dragging) scroll->EndDrag();
    const Ref<Selectable> clicked = over && pressed->IsInteractable() ? pressed : nullptr;
    // This leaves pointer dangling; everything needed from it has been read by now.
    std::erase_if(pointers_, [&](const Pointer& p) { return p.source == finger.source; });
    if (clicked) clicked->Click();  // last: the handler may change anything
  }
}

}  // namespace engine
