#pragma once
// UiPainter: writes one element's shapes into a canvas's draw list, from the
// element's own space to window pixels, with the inherited alpha and clip.

#include <array>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/draw_list_2d.h"
#include "engine/ui/ui_node_state.h"

namespace engine {

class Texture;

/// A quad in an element's own space: corners bottom-left, top-left, top-right,
/// bottom-right, each with its UV (DrawList2D UVs: v = 0 at the texture's top).
/// A triangle repeats its last corner.
struct UiQuad {
  std::array<Vec2, 4> corners;
  std::array<Vec2, 4> uvs;
};

class UiPainter {
 public:
  UiPainter(DrawList2D& list, float screenHeight, float canvasScale)
      : list_(list), screenHeight_(screenHeight), canvasScale_(canvasScale) {}

  /// Pixels per canvas unit of the canvas being painted.
  float CanvasScale() const { return canvasScale_; }

  /// Starts an element: its own space to world, and what it inherits.
  void Begin(const Mat4& localToWorld, const UiNodeState& state);
  /// colour is multiplied by the inherited alpha. texture null: plain colour.
  void Add(const UiQuad& quad, Color colour, const std::shared_ptr<const Texture>& texture);

 private:
  Vec2 ToWindow(Vec2 local) const;

  DrawList2D& list_;
  float screenHeight_;
  float canvasScale_;
  Mat4 localToWorld_{1.0f};
  UiNodeState state_;
  PixelRect clip_;
};

}  // namespace engine
