/*
 * Collects raw input in a queue and turns it into tracked fingers once per frame. Step runs four
 * phases in a fixed order: retire last frame's releases, cancel fingers if events are off, apply
 * the queue, then raise events. Press, Move and Release only append to the queue, so a handler
 * that calls them does not disturb the finger list being walked.
 */
#include "engine/input/fingers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

Fingers::Fingers(Runtime& runtime) : runtime_(runtime) {
  runtime.AddFrameSystem(FrameStage::Input, *this, STAGE_ORDER);
}

// The runtime was given a reference to this object, so it must be withdrawn before the object
// goes.
Fingers::~Fingers() { runtime_.RemoveFrameSystem(*this); }

void Fingers::Press(std::int64_t source, Vec2 screen) { queue_.push_back({RawKind::Press, source, screen}); }

void Fingers::Move(std::int64_t source, Vec2 screen) { queue_.push_back({RawKind::Move, source, screen}); }

void Fingers::Release(std::int64_t source, Vec2 screen) { queue_.push_back({RawKind::Release, source, screen}); }

void Fingers::SetScreenSize(IVec2 pixels) { screenSize_ = glm::max(pixels, IVec2(1)); }

void Fingers::SetDpi(float reported) {
  dpi_ = UsableDpi(reported);
  // NaN differs from everything, so it is reported here as well.
  if (dpi_ != reported) Log::Warning("The screen reports no usable dpi ({}); using {}", reported, dpi_);
}

float Fingers::UsableDpi(float reported) {
  // NaN fails both comparisons and falls back too.
  return reported >= MIN_DPI && reported <= MAX_DPI ? reported : FALLBACK_DPI;
}

const Finger* Fingers::FindByIndex(int index) const {
  for (const Tracked& t : fingers_) {
    if (t.finger.index == index) return &t.finger;
  }
  return nullptr;
}

void Fingers::Step(FrameStage /*stage*/) {
  BeginFrame();
  // Runs before new input is applied, so a cancelled finger gets its up at the position where the
  // last frame left it.
  if (!Delivering()) CancelDelivered();
  ApplyQueued();
  Deliver();
}

// Fingers released last frame leave; the others start where they ended.
void Fingers::BeginFrame() {
  // Released fingers were kept through the end of their last frame so that Count and At could
  // still list them.
  std::erase_if(fingers_, [](const Tracked& t) { return t.finger.wentUp; });
  for (Tracked& t : fingers_) {
    t.finger.lastScreenPosition = t.finger.screenPosition;
    t.finger.wentDown = false;
  }
}

void Fingers::CancelDelivered() {
  for (std::size_t i = 0; i < fingers_.size(); ++i) {
    if (!fingers_[i].delivered) continue;
    // Cleared before the event so that Deliver raises no second up when the finger is really
    // lifted.
    fingers_[i].delivered = false;
    onFingerUp.Invoke(fingers_[i].finger);
  }
}

void Fingers::ApplyQueued() {
  std::size_t applied = 0;
  for (; applied < queue_.size(); ++applied) {
    const RawEvent& event = queue_[applied];
    Tracked* tracked = FindBySource(event.source);
    if (event.kind == RawKind::Press) {
      // For press, release, press of one source, the first two are applied and the loop stops with
      // applied at 2; the second press stays queued.
      if (tracked && tracked->finger.wentUp) break;  // pressed again after its release: next frame
      if (tracked) {
        // A repeated press of a finger already down only moves it; its index, start position and
        // start time stay.
        tracked->finger.screenPosition = event.position;
        continue;
      }
      Tracked fresh;
      // With 0 and 2 in use this gives 1. A finger released this frame still holds its index until
      // the next BeginFrame.
      fresh.finger.index = LowestFreeIndex();
      fresh.finger.source = event.source;
      fresh.finger.screenPosition = fresh.finger.lastScreenPosition = fresh.finger.startScreenPosition = event.position;
      fresh.finger.startTime = runtime_.GetClock().RealTime();
      fresh.finger.wentDown = true;
      fingers_.push_back(fresh);
      continue;
    }
    if (!tracked || tracked->finger.wentUp) continue;
    tracked->finger.screenPosition = event.position;
    // A finger pressed and released in one frame carries both flags, so Deliver can raise its
    // down, update and up together.
    if (event.kind == RawKind::Release) tracked->finger.wentUp = true;
  }
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
}

// Handlers may switch input off: later downs and updates of this frame are then
// not raised, but every raised down still gets its up.
void Fingers::Deliver() {
  for (std::size_t i = 0; i < fingers_.size(); ++i) {
    Tracked& t = fingers_[i];
    // Delivering is asked again for each finger because the previous handler may have switched
    // events off.
    if (!t.finger.wentDown || !Delivering()) continue;
    t.delivered = true;
    onFingerDown.Invoke(t.finger);
  }
  for (std::size_t i = 0; i < fingers_.size(); ++i) {
    if (fingers_[i].delivered && Delivering()) onFingerUpdate.Invoke(fingers_[i].finger);
  }
  // Delivering is deliberately not tested in this loop: a finger whose down was raised must get
  // its up even if a handler has just switched events off.
  for (std::size_t i = 0; i < fingers_.size(); ++i) {
    Tracked& t = fingers_[i];
    if (!t.delivered || !t.finger.wentUp) continue;
    t.delivered = false;
    onFingerUp.Invoke(t.finger);
  }
}

Fingers::Tracked* Fingers::FindBySource(std::int64_t source) {
  for (Tracked& t : fingers_) {
    if (t.finger.source == source) return &t;
  }
  return nullptr;
}

int Fingers::LowestFreeIndex() const {
  int index = 0;
  while (FindByIndex(index)) ++index;
  return index;
}

}  // namespace engine
