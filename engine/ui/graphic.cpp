/*
 * Registers enabled elements with the UI, finds or adds their RectTransform, and opens the colour
 * to animation. The id from FindAnimatedProperty directly indexes color, so the channel names must
 * stay in r, g, b, a order.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Graphic::Describe(TypeBuilder<Graphic>& t) {
  t.Field<&Graphic::color>("color");
  t.Field<&Graphic::raycastTarget>("raycastTarget");
}

void Graphic::Awake() { RequireRect(Owner()); }

void Graphic::OnEnable() { AddUiPart<Graphic>(*this); }

void Graphic::OnDisable() { RemoveUiPart<Graphic>(*this); }

RectTransform& Graphic::Rect() {
  if (!rect_) rect_ = &RequireRect(Owner());
  return *rect_;
}

namespace {
constexpr std::string_view COLOR_CHANNELS[] = {"color.r", "color.g", "color.b", "color.a"};
}  // namespace

int Graphic::FindAnimatedProperty(std::string_view name) const {
  for (int i = 0; i < 4; ++i) {
    if (name == COLOR_CHANNELS[i]) return i;
  }
  return -1;
}

float Graphic::GetAnimatedProperty(int id) const { return color[id]; }

// Stores the value as given; the 0..1 clamp applies only in SetAlpha.
void Graphic::SetAnimatedProperty(int id, float value) { color[id] = value; }

// NaN needs its own test because std::clamp would pass it through.
void Graphic::SetAlpha(float alpha) { color.a = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f); }

}  // namespace engine
