#pragma once
// The shapes of an Image: plain, nine-sliced, or filled (horizontal, vertical,
// radial) by a fill amount. Pure geometry, in the element's own space.

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/reflection.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_rect.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Where a fill starts: Horizontal uses Left or Right (anything else is Left),
/// Vertical Bottom or Top (anything else is Bottom); Radial360 starts at the
/// middle of that edge.
enum class FillOrigin { Left, Right, Bottom, Top };

template <>
struct EnumNames<ImageType> {
  static EnumInfo Make();
};
template <>
struct EnumNames<FillMethod> {
  static EnumInfo Make();
};
template <>
struct EnumNames<FillOrigin> {
  static EnumInfo Make();
};

struct ImageShape {
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1.0f;  // 0..1; outside is clamped
  bool fillClockwise = true;
  /// Sliced: left, bottom, right, top borders in canvas units; the sprite's
  /// border in its own pixels maps to the same numbers (authored for the
  /// reference canvas). Borders wider than the rectangle shrink to fit.
  Vec4 border{0.0f};
  /// Sliced: the sprite rectangle's size in pixels (for the border UVs).
  Vec2 spritePixels{0.0f};
};

/// Appends the quads that draw shape over rect, sampling uvRect (left u, top v,
/// right u, bottom v) stretched over the whole rect.
void BuildImageQuads(const ImageShape& shape, const UiRect& rect, Vec4 uvRect, std::vector<UiQuad>& out);

}  // namespace engine
