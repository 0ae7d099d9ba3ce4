// The contrast measurement itself, on a canvas of known colours: it finds the
// ratio the guidelines give for a text over a plain plate, and the part of a
// text that stands out least decides.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/input/fingers.h"
#include "engine/render/render_system.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/game/screens/contrast/contrast_ratio.h"
#include "tests/game/screens/contrast/text_contrast.h"
#include "tests/support/gl_window/shared_gl_window.h"
#include "tests/support/shipped_content.h"

namespace {

// Builds a small canvas for each test from Plate and Label, then measures it with MeasuredRatio.
// Plates are added before the label, so that the text is drawn over them.
class TextContrastTool : public testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    engine::Window* window = test_support::SharedGlWindow({540, 960, "text contrast", false, false, true}, why);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 core context: " << why;
    engine::Resources::Of(runtime).SetContentRoot(test_support::ShippedContentFolder());
    render = &engine::RenderSystem::Of(runtime);
    ASSERT_TRUE(render->AttachWindow(window));
    engine::Fingers::Of(runtime).SetScreenSize(window->DrawableSize());
    canvas.AddComponent<engine::Canvas>();
  }

  void TearDown() override {
    // TearDown also runs after a skipped SetUp, when render is still null.
    if (render) render->AttachWindow(nullptr);
  }

  /// A plain plate of colour, its centre and size in canvas units (origin at the centre of the 1080 x 1920 canvas).
  void Plate(engine::Color colour, engine::Vec2 centre, engine::Vec2 size) {
    engine::SceneObject& object = runtime.CreateChild(canvas, "Plate");
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    object.AddComponent<engine::Image>().color = colour;
  }

  void Label(engine::Color colour) {
    engine::SceneObject& object = runtime.CreateChild(canvas, "Label");
    object.AddComponent<engine::RectTransform>().SetSizeDelta({900.0f, 200.0f});
    auto& text = object.AddComponent<engine::Text>();
    text.text = "MONEY 1234";
    text.fontSize = 120.0f;
    text.color = colour;
  }

  // Expects exactly one text on the canvas, the one Label made. If none is found, the 0.0 returned
  // would satisfy an upper bound such as the one in the last test, but the size check has already
  // failed the test by then.
  double MeasuredRatio() {
    runtime.RunFrames(2);
    const std::vector<contrast::TextContrast> texts = contrast::MeasureTexts(runtime, *render, canvas);
    EXPECT_EQ(texts.size(), 1u);
    if (texts.empty()) return 0.0;
    EXPECT_EQ(texts[0].object, "Label");
    EXPECT_GT(texts[0].glyphPixels, 500);
    return texts[0].ratio;
  }

  engine::Runtime runtime;
  // Must stay declared after runtime, which its initializer uses.
  engine::SceneObject& canvas = runtime.CreateObject("Canvas");
  engine::RenderSystem* render = nullptr;
};

TEST_F(TextContrastTool, ATextOverAPlainPlateMeasuresTheRatioOfItsTwoColours) {
  const struct {
    const char* name;
    engine::Color text;
    engine::Color plate;
  } cases[] = {
      {"black on white", {0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
      {"mid grey on white", {0.467f, 0.467f, 0.467f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
      {"white on yellow", {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.85f, 0.1f, 1.0f}},
      {"white on navy", {1.0f, 1.0f, 1.0f, 1.0f}, {0.05f, 0.1f, 0.35f, 1.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's plate and label; a leftover label would break the single-text
    // check in MeasuredRatio.
    for (const auto& child : canvas.Children()) runtime.Destroy(*child);
    Plate(c.plate, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    Label(c.text);
    // Adding 0.5 before the cast rounds to the nearest 8-bit value instead of cutting off: 0.85
    // gives 216.75 and becomes 217, while 0.467 gives 119.085 and becomes 119.
    const auto channel = [](float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); };
    const auto colour = [&](engine::Color v) { return engine::Rgba8{channel(v.r), channel(v.g), channel(v.b), 255}; };
    const double expected =
        contrast::Ratio(contrast::RelativeLuminance(colour(c.text)), contrast::RelativeLuminance(colour(c.plate)));
    // The tolerance is relative, so it grows with the contrast: about 1.05 for black on white at
    // 21:1, but only about 0.22 for the mid grey at 4.48:1.
    EXPECT_NEAR(MeasuredRatio(), expected, expected * 0.05);
  }
}

TEST_F(TextContrastTool, APlateUnderPartOfTheTextLeavesTheRestToBeJudgedByWhatIsBehindIt) {
  // The left half of the text sits on a navy plate, the right half on a near-white one.
  Plate({0.05f, 0.1f, 0.35f, 1.0f}, {-270.0f, 0.0f}, {540.0f, 400.0f});
  // The two plates meet at x = 0, the middle of the 900 wide label, and reach past both its ends.
  Plate({0.95f, 0.95f, 0.95f, 1.0f}, {270.0f, 0.0f}, {540.0f, 400.0f});
  Label({1.0f, 1.0f, 1.0f, 1.0f});
  // White on the 0.95 plate gives about 1.1:1, on the navy one about 16:1. Far more than 5 percent
  // of the glyph pixels lie over the light plate, so the low percentile lands there; an average of
  // both halves would exceed 1.5.
  EXPECT_LT(MeasuredRatio(), 1.5);
}

}  // namespace
