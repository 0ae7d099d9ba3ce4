/*
 * Turns element-space quads into window-space vertices for the draw list. Begin must come before
 * an element's Add calls, which reuse its matrix, alpha and clip.
 */
#include "engine/ui/ui_painter.h"

namespace engine {

void UiPainter::Begin(const Mat4& localToWorld, const UiNodeState& state) {
  localToWorld_ = localToWorld;
  state_ = state;
  // The clip's top edge becomes its window y: on a 1000 pixel screen, min.y 100 with height 200
  // gives 1000 - 300 = 700.
  if (state.clipped) {
    // Screen space runs bottom-up, window pixels top-down.
    clip_ = {state.clip.min.x, screenHeight_ - state.clip.Max().y, state.clip.size.x, state.clip.size.y};
  }
}

Vec2 UiPainter::ToWindow(Vec2 local) const {
  const Vec4 world = localToWorld_ * Vec4(local, 0.0f, 1.0f);
  return {world.x, screenHeight_ - world.y};
}

void UiPainter::Add(const UiQuad& quad, Color colour, const std::shared_ptr<const Texture>& texture) {
  colour.a *= state_.alpha;
  if (colour.a <= 0.0f) return;
  if (state_.clipped && (state_.clip.size.x <= 0.0f || state_.clip.size.y <= 0.0f)) return;
  // DrawList2D takes top-left, top-right, bottom-right, bottom-left.
  static constexpr int ORDER[4] = {1, 2, 3, 0};
  Vertex2D corners[4];
  for (int i = 0; i < 4; ++i) {
    const int from = ORDER[i];
    corners[i] = {ToWindow(quad.corners[from]), quad.uvs[from], colour};
  }
  list_.AddQuad(corners, texture, state_.clipped ? &clip_ : nullptr);
}

}  // namespace engine
