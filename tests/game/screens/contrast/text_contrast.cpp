/*
 * Renders a screen several times with its texts switched on, off or recoloured, and works out from
 * the pixel differences how far each text stands out. MeasureTexts drives it: two frames are
 * shared by all texts, DrawnIn adds a white and a black one per text, and Measure compares the
 * four without touching the scene. The scene is changed in place for a frame and put back
 * afterwards, so the order of the steps matters.
 */
#include "tests/game/screens/contrast/text_contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "tests/game/screens/contrast/contrast_ratio.h"

namespace contrast {

namespace {

// A glyph pixel differs by at least this share of the text's strongest difference between white and black;
// its core by this much more.
constexpr double GLYPH_SHARE = 0.35;
constexpr double CORE_SHARE = 0.85;

// The zero-length frame renders the scene's latest changes before the capture. A failed capture is
// recorded as a test failure but does not stop the measurement.
engine::Texture Draw(engine::Runtime& runtime, engine::RenderSystem& render) {
  runtime.Frame(0.0);
  engine::Texture frame(0, 0);
  EXPECT_TRUE(render.CaptureFrame(frame));
  return frame;
}

// Only the red, green and blue of rgb are used: the text keeps its own alpha, so a half-faded text
// stays half-faded in both frames.
engine::Texture DrawnIn(engine::Runtime& runtime, engine::RenderSystem& render, engine::Text& text, engine::Color rgb) {
  const engine::Color kept = text.color;
  text.color = engine::Color(rgb.r, rgb.g, rgb.b, kept.a);
  engine::Texture frame = Draw(runtime, render);
  text.color = kept;
  return frame;
}

std::string PathBelow(const engine::SceneObject& object, const engine::SceneObject& screen) {
  std::string path = object.Name();
  for (const engine::SceneObject* up = object.Parent(); up && up != &screen; up = up->Parent())
    path = up->Name() + "/" + path;
  return path;
}

TextContrast Measure(const engine::Texture& shown, const engine::Texture& background, const engine::Texture& white,
                     const engine::Texture& black) {
  const int pixels = shown.Width() * shown.Height();
  std::vector<int> coverage(static_cast<std::size_t>(pixels));
  int strongest = 0;
  for (int i = 0; i < pixels; ++i) {
    const engine::Rgba8 w = white.Pixel(i % shown.Width(), i / shown.Width());
    const engine::Rgba8 k = black.Pixel(i % shown.Width(), i / shown.Width());
    coverage[static_cast<std::size_t>(i)] = std::abs(w.r - k.r) + std::abs(w.g - k.g) + std::abs(w.b - k.b);
    strongest = std::max(strongest, coverage[static_cast<std::size_t>(i)]);
  }
  TextContrast result;
  // Without this exit both thresholds below would be 0 and every pixel of the frame would count as
  // a glyph.
  if (strongest == 0) return result;
  std::vector<double> drawn;
  std::vector<double> behind;
  for (int i = 0; i < pixels; ++i) {
    const int c = coverage[static_cast<std::size_t>(i)];
    // The thresholds scale with the strongest difference, so a faded text still has glyphs. Opaque
    // white against black differs by 3 x 255 = 765: a pixel then counts as glyph from 268 and as
    // core from 651. The strongest pixel passes both, so neither list is empty.
    if (c < GLYPH_SHARE * strongest) continue;
    const int x = i % shown.Width();
    const int y = i / shown.Width();
    behind.push_back(RelativeLuminance(background.Pixel(x, y)));
    if (c >= CORE_SHARE * strongest) drawn.push_back(RelativeLuminance(shown.Pixel(x, y)));
  }
  const double textLuminance = LowPercentile(drawn, 0.5);
  std::vector<double> ratios;
  ratios.reserve(behind.size());
  for (double luminance : behind) ratios.push_back(Ratio(textLuminance, luminance));
  result.ratio = LowPercentile(ratios, BACKGROUND_PERCENTILE);
  result.glyphPixels = static_cast<int>(behind.size());
  return result;
}

}  // namespace

std::vector<TextContrast> MeasureTexts(engine::Runtime& runtime, engine::RenderSystem& render,
                                       engine::SceneObject& screen) {
  std::vector<engine::Text*> texts;
  screen.GetComponentsInChildren(texts);
  // Texts that are already disabled must go now, because the second loop below enables everything
  // left in the list.
  std::erase_if(texts, [](const engine::Text* text) {
    return !text->Enabled() || text->text.find_first_not_of(" \n") == std::string::npos;
  });
  const engine::Texture shown = Draw(runtime, render);
  for (engine::Text* text : texts) text->SetEnabled(false);
  const engine::Texture background = Draw(runtime, render);
  for (engine::Text* text : texts) text->SetEnabled(true);

  std::vector<TextContrast> measured;
  for (engine::Text* text : texts) {
    const engine::Texture white = DrawnIn(runtime, render, *text, engine::Color(1.0f));
    const engine::Texture black = DrawnIn(runtime, render, *text, engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    TextContrast result = Measure(shown, background, white, black);
    if (result.glyphPixels == 0) continue;  // draws nothing: faded out or off screen
    result.object = PathBelow(text->Owner(), screen);
    result.text = text->text;
    measured.push_back(std::move(result));
  }
  return measured;
}

}  // namespace contrast
