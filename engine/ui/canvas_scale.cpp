/*
 * Turns scale settings and a screen size into pixels per canvas unit, keeping no state, and
 * supplies the name tables of the two enums.
 */
#include "engine/ui/canvas_scale.h"

#include <algorithm>
#include <cmath>

namespace engine {

EnumInfo EnumNames<CanvasScaleMode>::Make() { return {{{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}}}; }

EnumInfo EnumNames<ScreenMatchMode>::Make() { return {{{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}}}; }

float CanvasScaleFactor(const CanvasScaleSettings& settings, IVec2 screenPixels) {
  if (settings.scaleMode == CanvasScaleMode::ConstantPixelSize) {
    return settings.scaleFactor > 0.0f && std::isfinite(settings.scaleFactor) ? settings.scaleFactor : 1.0f;
  }
  const Vec2 reference = settings.referenceResolution;
  if (!(reference.x > 0.0f && reference.y > 0.0f) || screenPixels.x <= 0 || screenPixels.y <= 0) return 1.0f;
  const float byWidth = static_cast<float>(screenPixels.x) / reference.x;
  const float byHeight = static_cast<float>(screenPixels.y) / reference.y;
  switch (settings.screenMatchMode) {
    // On a 1080x2400 screen with a 1080x1920 reference the ratios are 1 and 1.25: the smaller
    // gives a 1080x2400 canvas, the larger 864x1920.
    case ScreenMatchMode::Expand:
      return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
      return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  const float match =
      std::isfinite(settings.matchWidthOrHeight) ? std::clamp(settings.matchWidthOrHeight, 0.0f, 1.0f) : 0.0f;
  // In log space opposite ratios cancel: 2 and 0.5 at match 0.5 give 1, where a linear blend would
  // give 1.25.
  return std::exp2(glm::mix(std::log2(byWidth), std::log2(byHeight), match));
}

}  // namespace engine
