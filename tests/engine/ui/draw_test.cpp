/*
 * Checks the vertices, commands and clip rectangles the UI puts in its draw list, and how text is
 * placed and sized in its box. A test builds elements, calls List to run a frame that rebuilds the
 * list, then reads commands directly or through Bounds. The expected numbers assume a 1080 x 1920
 * window at scale 1. Canvas y runs up from the centre and window y down from the top, so a canvas
 * point (x, y) is at window (540 + x, 960 - y).
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Color;
using engine::PixelRect;
using engine::Vec2;

class UiDraw : public ui_test::UiFixture {
 protected:
  // Runs a frame first, so that changes made just before the call are in the list.
  const engine::DrawList2D& List() {
    Frames();
    return ui.DrawList();
  }
  // Window-pixel bounds of the vertices of command i.
  PixelRect Bounds(std::size_t command) {
    // Reads the list as it stands and runs no frame: call List() first, or the bounds are those of
    // an earlier layout.
    const engine::DrawList2D& list = ui.DrawList();
    const engine::DrawCommand2D& c = list.Commands()[command];
    // Start values far beyond any window position, so the first vertex replaces both.
    Vec2 lo(1e9f), hi(-1e9f);
    for (std::uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i) {
      const Vec2 p = list.Vertices()[list.Indices()[i]].position;
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
};

TEST_F(UiDraw, QuadsAreInWindowPixelsTopDown) {
  Box("Top", {0, 900}, {200, 100});  // canvas y 850..950: window rows 10..110
  const engine::DrawList2D& list = List();
  ASSERT_EQ(list.Vertices().size(), 4u);
  const PixelRect box = Bounds(0);
  // 540 - 200 / 2 = 440.
  EXPECT_EQ(box.x, 440.0f);
  EXPECT_EQ(box.y, 10.0f);
  EXPECT_EQ(box.width, 200.0f);
  EXPECT_EQ(box.height, 100.0f);
  EXPECT_EQ(list.Vertices()[0].position, Vec2(440, 10));  // first corner top-left
}

TEST_F(UiDraw, SiblingOrderIsDrawingOrderAcrossTextures) {
  auto sprite = engine::Sprite::FromTexture(std::make_shared<engine::Texture>(4, 4, engine::Rgba8{255, 0, 0, 255}));
  engine::Image& first = Box("First", {-300, 0}, {100, 100});
  // A texture of its own keeps this box from sharing a command with its neighbours. Third cannot
  // join First either, since that would draw it before Second, so there are three commands.
  Box("Second", {0, 0}, {100, 100}).sprite = sprite;
  Box("Third", {300, 0}, {100, 100});
  List();
  ASSERT_EQ(ui.DrawList().Commands().size(), 3u);
  EXPECT_LT(Bounds(0).x, Bounds(1).x);
  EXPECT_LT(Bounds(1).x, Bounds(2).x);
  EXPECT_EQ(ui.DrawList().Commands()[1].texture, sprite->GetTexture());
  first.Owner().SetAsLastSibling();  // Second, Third, First: the plain two now merge into one command
  List();
  ASSERT_EQ(ui.DrawList().Commands().size(), 2u);
  EXPECT_EQ(ui.DrawList().Commands()[0].texture, sprite->GetTexture());
  const engine::DrawList2D& list = ui.DrawList();
  // A quad takes six indices, so the last six of the final command are the quad drawn last. The
  // first of them names its top-left corner.
  const std::uint32_t lastQuad = list.Commands()[1].firstIndex + list.Commands()[1].indexCount - 6;
  EXPECT_EQ(list.Vertices()[list.Indices()[lastQuad]].position.x, 540.0f - 300.0f - 50.0f) << "First drawn last";
}

TEST_F(UiDraw, GroupAlphaAndColourReachTheVertices) {
  engine::Image& image = Box("Faded", {0, 0}, {100, 100});
  image.color = Color(1.0f, 0.5f, 0.25f, 0.8f);
  image.Owner().AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
  canvasObject.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
  const engine::DrawList2D& list = List();
  ASSERT_FALSE(list.Vertices().empty());
  // The image's own alpha is multiplied by both groups above it: 0.8 * 0.5 * 0.5 = 0.2. The other
  // channels are unchanged.
  EXPECT_EQ(list.Vertices()[0].color, Color(1.0f, 0.5f, 0.25f, 0.2f));
  image.SetAlpha(0.0f);
  EXPECT_TRUE(List().Vertices().empty()) << "invisible elements add nothing";
}

TEST_F(UiDraw, ClipRectangleIsTheClippingAncestorsScreenBounds) {
  engine::Image& frame = Box("Frame", {0, 900}, {200, 100});
  frame.Owner().AddComponent<engine::RectClip>();
  // Wider than the frame but partly inside it, so its quad is kept and the clip cuts it. The next
  // box spans canvas y 550 to 650, clear of the frame's 850 to 950, and is dropped: two quads give
  // 8 vertices.
  Box(frame.Owner(), "Inside", {0, 0}, {500, 20});
  Box(frame.Owner(), "Scrolled away", {0, -300}, {200, 100});
  List();
  const auto& commands = ui.DrawList().Commands();
  ASSERT_EQ(commands.size(), 1u);  // frame and child share the clip and texture
  EXPECT_EQ(ui.DrawList().Vertices().size(), 8u) << "wholly outside the clip: not drawn";
  EXPECT_TRUE(commands[0].clipped);
  EXPECT_EQ(commands[0].clip.x, 440.0f);
  EXPECT_EQ(commands[0].clip.y, 10.0f);
  EXPECT_EQ(commands[0].clip.width, 200.0f);
  EXPECT_EQ(commands[0].clip.height, 100.0f);
}

TEST_F(UiDraw, TextIsDrawnInsideItsRectangleByAlignment) {
  engine::RectTransform& rect = Rect("Label", {.sizeDelta = {600, 300}});
  auto& label = rect.Owner().AddComponent<engine::Text>();
  label.text = "Net worth";
  label.fontSize = 60;
  struct Case {
    engine::TextAnchor alignment;
    Vec2 fraction;  // where the glyphs' box sits in the free space, left/top = 0
  };
  const Case cases[] = {
      {engine::TextAnchor::UpperLeft, {0, 0}},
      {engine::TextAnchor::MiddleCenter, {0.5f, 0.5f}},
      {engine::TextAnchor::LowerRight, {1, 1}},
  };
  // The label's rectangle in window pixels: 600 x 300 around the centre (540, 960).
  const PixelRect area{540 - 300, 960 - 150, 600, 300};
  for (const Case& c : cases) {
    label.alignment = c.alignment;
    List();
    ASSERT_EQ(ui.DrawList().Commands().size(), 1u);
    const PixelRect glyphs = Bounds(0);
    EXPECT_GE(glyphs.x, area.x - 1.0f);
    EXPECT_LE(glyphs.x + glyphs.width, area.x + area.width + 1.0f);
    // The free space is what the glyphs leave of the area. If they were 200 wide, 400 would be
    // free, and the left gap should be near 0, 200 or 400 for the three cases.
    EXPECT_NEAR(glyphs.x - area.x, (area.width - glyphs.width) * c.fraction.x, 12.0f) << int(c.alignment);
    EXPECT_NEAR(glyphs.y - area.y, (area.height - glyphs.height) * c.fraction.y, 25.0f) << int(c.alignment);
    EXPECT_NE(ui.DrawList().Commands()[0].texture, nullptr);
  }
}

TEST_F(UiDraw, BestFitShrinksTextToItsBox) {
  engine::RectTransform& rect = Rect("Price", {.sizeDelta = {200, 80}});
  auto& label = rect.Owner().AddComponent<engine::Text>();
  label.text = "1,234,567";
  label.bestFit = true;
  label.bestFitMinSize = 10;
  label.bestFitMaxSize = 200;
  // Read without running a frame. The size must fall strictly between the minimum and the box
  // height, well below the allowed maximum of 200.
  const float size = label.ShownFontSize();
  EXPECT_LT(size, 80.0f);
  EXPECT_GT(size, 10.0f);
  EXPECT_LE(label.Layout().size.x, 200.0f);
  // Only the width changes, so a larger size afterwards shows that the width was the limit before.
  rect.SetSizeDelta({400, 80});
  EXPECT_GT(label.ShownFontSize(), size) << "a wider box fits a larger size";
}

}  // namespace
