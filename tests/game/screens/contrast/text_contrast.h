#pragma once
// Measures, from rendered frames, how each visible text of a screen stands
// out from what is drawn behind it. For the screen as it is now:
//   - the frame as shown;
//   - the frame with every text of the screen hidden: the background;
//   - per text, the frame with that text drawn white and drawn black: the
//     pixels that differ are its glyphs, however its colour matches the rest.
// The text's drawn colour is the shown frame's median luminance over the
// glyphs' cores (the pixels its glyphs cover most); each glyph pixel of the
// background gives a contrast ratio with it, and the text's ratio is a low
// percentile of those, so a few stray pixels behind it do not decide.
// Frames are drawn with no time step: nothing moves between them.

#include <string>
#include <vector>

#include "engine/render/render_system.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

namespace contrast {

/// The fraction of a text's glyph pixels allowed to stand out less than its ratio.
inline constexpr double BACKGROUND_PERCENTILE = 0.05;

struct TextContrast {
  std::string object;  // the text's object path below the screen
  std::string text;
  double ratio = 0.0;
  int glyphPixels = 0;
};

/// Every text below screen that draws something, in tree order.
std::vector<TextContrast> MeasureTexts(engine::Runtime& runtime, engine::RenderSystem& render,
                                       engine::SceneObject& screen);

}  // namespace contrast
