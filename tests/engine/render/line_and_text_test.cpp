/*
 * Checks the geometry that line and text components hand to a render queue, with no window and
 * nothing drawn. A test typically sets fields on a component, calls Collect to append its vertices
 * and indices to the queue, then Sort, and reads the result back. The line tests share a fixture
 * with one line and one queue; the text tests load a font directly or build their own runtime.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/line_renderer.h"
#include "engine/render/mesh_font.h"
#include "engine/render/render_queue.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/runtime.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Vec3;

class RenderLineTest : public ::testing::Test {
 protected:
  // Runs after the members below are built, so line already refers to a live component. The view
  // sits 10 units in front of the z = 0 plane in which the test lines lie.
  RenderLineTest() {
    engine::RenderView view;
    view.position = {0, 0, -10};
    queue.SetView(view);
    line.alignment = engine::LineAlignment::Local;
  }

  engine::Runtime runtime;
  // Lives inside runtime, so runtime must stay declared before it: members are initialised in
  // declaration order.
  engine::LineRenderer& line = runtime.CreateObject("Line").AddComponent<engine::LineRenderer>();
  engine::RenderQueue queue;
};

TEST_F(RenderLineTest, AStraightLineIsARibbonOfItsWidth) {
  line.positions = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  line.width = 0.5f;
  line.Collect(queue);
  queue.Sort();
  // Each point gives two vertices, one on either side of the line, and each segment two triangles:
  // 3 points make 6 vertices, 2 segments make 12 indices.
  ASSERT_EQ(queue.Vertices().size(), 6u);
  ASSERT_EQ(queue.Indices().size(), 12u);
  for (std::size_t i = 0; i < 6; i += 2) {
    EXPECT_NEAR(glm::length(queue.Vertices()[i + 1].position - queue.Vertices()[i].position), 0.5f, 1e-5f);
  }
}

TEST_F(RenderLineTest, RepeatedPointsAndHairpinsGiveNoBrokenVertices) {
  // Covers a zero-length segment at both ends, which has no direction to normalise, and a full
  // reversal at (1, 0, 0), where an unlimited mitre would be infinitely long.
  line.positions = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 1, 0}};
  line.width = 0.2f;
  line.Collect(queue);
  queue.Sort();
  ASSERT_FALSE(queue.Vertices().empty());
  for (const engine::RenderVertex& v : queue.Vertices()) {
    for (int axis = 0; axis < 3; ++axis) ASSERT_TRUE(std::isfinite(v.position[axis]));
    // A mitre is never longer than the limit of twice the width.
  }
  for (std::size_t i = 0; i < queue.Vertices().size(); i += 2) {
    EXPECT_LE(glm::length(queue.Vertices()[i + 1].position - queue.Vertices()[i].position), 0.2f * 2.0f + 1e-4f);
  }
}

TEST_F(RenderLineTest, LoopsCloseAndDegenerateLinesDrawNothing) {
  // Six indices a segment: the closed triangle has 3 segments and so 18, the open one 2 and so 12.
  // Coincident points leave no segment with a length.
  const struct {
    std::vector<Vec3> points;
    bool loop;
    std::size_t indices;
  } cases[] = {
      {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, true, 18},
      {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, false, 12},
      {{{0, 0, 0}}, false, 0},
      {{{0, 0, 0}, {0, 0, 0}}, false, 0},
      {{}, true, 0},
  };
  for (const auto& c : cases) {
    queue.Clear();
    line.positions = c.points;
    line.loop = c.loop;
    line.Collect(queue);
    queue.Sort();
    EXPECT_EQ(queue.Indices().size(), c.indices) << c.points.size() << " points, loop " << c.loop;
  }
}

TEST_F(RenderLineTest, SettingFewerPointsKeepsTheStorageAndDrawsOnlyThem) {
  const std::vector<Vec3> longLine = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  line.SetPositions(longLine);
  // Comparing this address later shows that the shorter line reuses the buffer of the longer one
  // instead of allocating.
  const Vec3* storage = line.positions.data();
  const Vec3 shortLine[] = {{0, 0, 0}, {1, 1, 0}};
  line.SetPositions(shortLine);
  EXPECT_EQ(line.positions.data(), storage);
  line.Collect(queue);
  queue.Sort();
  EXPECT_EQ(queue.Indices().size(), 6u);
}

TEST_F(RenderLineTest, ColourRunsFromStartToEnd) {
  // The points are unevenly spaced on purpose: the middle one is 1 along a length of 3, so
  // blending by length gives 1/3 where blending by point number would give 1/2.
  line.positions = {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}};
  line.startColor = {1, 0, 0, 1};
  line.endColor = {0, 0, 1, 1};
  line.Collect(queue);
  queue.Sort();
  ASSERT_EQ(queue.Vertices().size(), 6u);
  EXPECT_NEAR(queue.Vertices()[0].color.r, 1.0f, 1e-5f);
  EXPECT_NEAR(queue.Vertices()[2].color.b, 1.0f / 3.0f, 1e-5f);  // a third of the length
  EXPECT_NEAR(queue.Vertices()[4].color.b, 1.0f, 1e-5f);
}

TEST(RenderTextTest, LayoutPlacesLinesAndReplacesMissingCharacters) {
  const auto font = engine::MeshFont::Load("content/fonts/DejaVuSans.ttf", 32.0f);
  ASSERT_TRUE(font);
  // The literal is split before the c because a hex escape takes in every hex digit that follows,
  // and c is one. The three bytes of the euro sign must come out as one glyph.
  const engine::MeshTextLayout layout = font->Layout(
      "ab\n\xE2\x82\xAC\xFF"
      "c");  // a euro sign, then a bad byte
  ASSERT_EQ(layout.lineWidths.size(), 2u);
  ASSERT_EQ(layout.glyphs.size(), 5u);  // a, b, ?, ?, c
  EXPECT_EQ(layout.glyphs[2].uv, layout.glyphs[3].uv);
  EXPECT_EQ(layout.glyphs[2].uv, font->Layout("?").glyphs[0].uv);
  EXPECT_EQ(layout.glyphs[0].line, 0);
  EXPECT_EQ(layout.glyphs[4].line, 1);
  // Layout y grows downwards, so the second line has the larger y.
  EXPECT_GT(layout.glyphs[4].min.y, layout.glyphs[0].min.y);
  EXPECT_GT(layout.glyphs[1].min.x, layout.glyphs[0].min.x);
}

TEST(RenderTextTest, AnchorPlacesTheBlockAroundTheOrigin) {
  engine::Runtime runtime;
  auto& text = runtime.CreateObject("Text").AddComponent<engine::TextMesh>();
  text.text = "Money";
  text.characterSize = 2.0f;
  const struct {
    engine::TextMeshAnchor anchor;
    float minX, maxX;  // expected extent of the glyphs, as a share of the block width
  } cases[] = {{engine::TextMeshAnchor::MiddleLeft, 0.0f, 1.0f},
               {engine::TextMeshAnchor::MiddleCenter, -0.5f, 0.5f},
               {engine::TextMeshAnchor::LowerRight, -1.0f, 0.0f}};
  // One line of text is as high as characterSize, here 2. The width is measured rather than fixed,
  // so the cases hold for whatever the font gives.
  const engine::Vec2 size = text.Size();
  EXPECT_NEAR(size.y, 2.0f, 1e-4f);
  for (const auto& c : cases) {
    text.anchor = c.anchor;
    engine::RenderQueue queue;
    queue.SetView({});
    text.Collect(queue);
    queue.Sort();
    // Starting values far outside the text make the checks below fail if no vertex was queued.
    float low = 1e9f, high = -1e9f;
    for (const auto& v : queue.Vertices()) {
      low = std::min(low, v.position.x);
      high = std::max(high, v.position.x);
    }
    EXPECT_NEAR(low / size.x, c.minX, 0.08f) << static_cast<int>(c.anchor);
    EXPECT_NEAR(high / size.x, c.maxX, 0.08f) << static_cast<int>(c.anchor);
  }
}

TEST(RenderTextTest, AMissingFontIsReportedOnceAndDrawsNothing) {
  engine::Runtime runtime;
  auto& first = runtime.CreateObject("A").AddComponent<engine::TextMesh>();
  auto& second = runtime.CreateObject("B").AddComponent<engine::TextMesh>();
  first.fontPath = second.fontPath = "no/such/font.ttf";
  first.text = second.text = "1";
  test_support::ExpectErrorLog("no/such/font.ttf");
  engine::RenderQueue queue;
  // Two components share the bad path and one of them collects twice, yet a single error is
  // expected for the three calls.
  first.Collect(queue);
  second.Collect(queue);
  first.Collect(queue);
  EXPECT_TRUE(queue.Vertices().empty());
  EXPECT_EQ(second.Size(), engine::Vec2(0.0f));
}

}  // namespace
