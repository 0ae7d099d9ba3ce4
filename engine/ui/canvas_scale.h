#pragma once
// How a canvas maps its units to screen pixels.

#include "engine/core/math.h"
#include "engine/scene/reflection.h"

namespace engine {

enum class CanvasScaleMode {
  ConstantPixelSize,    // one canvas unit is scaleFactor pixels
  ScaleWithScreenSize,  // scaled so the reference resolution fits the screen by screenMatchMode
};

enum class ScreenMatchMode {
  MatchWidthOrHeight,  // blend of width and height fit by matchWidthOrHeight (0 width .. 1 height), in log space
  Expand,              // the reference rectangle fits inside the canvas: the canvas is at least as large
  Shrink,              // the canvas fits inside the reference rectangle: the canvas is at most as large
};

template <>
struct EnumNames<CanvasScaleMode> {
  static EnumInfo Make();
};
template <>
struct EnumNames<ScreenMatchMode> {
  static EnumInfo Make();
};

struct CanvasScaleSettings {
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  /// The portrait phone screen the UI is authored for.
  Vec2 referenceResolution{1080.0f, 1920.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;
};

/// Pixels per canvas unit for a screen of screenPixels. Non-positive reference
/// sizes or constant factors, and non-positive screens, give 1.
float CanvasScaleFactor(const CanvasScaleSettings& settings, IVec2 screenPixels);

}  // namespace engine
