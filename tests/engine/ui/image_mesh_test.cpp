/*
 * Checks the quads that BuildImageQuads produces for filled and sliced images, without drawing
 * them. Build runs it on a shape and returns the quads, which the tests judge by total area, by
 * whether a point is covered, or by exact corners and UVs. Area alone would accept a fill that
 * starts at the wrong side, and point checks alone would accept a wrong amount, so fills are
 * tested both ways.
 */
#include "engine/ui/image_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::FillMethod;
using engine::FillOrigin;
using engine::ImageShape;
using engine::ImageType;
using engine::UiQuad;
using engine::UiRect;
using engine::Vec2;
using engine::Vec4;

// The z part of the 3D cross product: positive when b lies counter-clockwise of a, zero when they
// are parallel.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Area of a quad (a triangle when the last corner repeats), by the shoelace formula.
float Area(const UiQuad& q) {
  float twice = 0.0f;
  // A repeated last corner adds Cross(c, c) = 0, so a triangle needs no special case; the absolute
  // value taken afterwards accepts either winding.
  for (int i = 0; i < 4; ++i) twice += Cross(q.corners[i], q.corners[(i + 1) % 4]);
  return std::abs(twice) * 0.5f;
}

// Overlapping quads count twice, so a sum that matches the expected area also speaks against
// overlaps.
float TotalArea(const std::vector<UiQuad>& quads) {
  float area = 0.0f;
  for (const UiQuad& q : quads) area += Area(q);
  return area;
}

// Splits each quad into the triangles 0-1-2 and 0-2-3 and tests the point against both.
bool Covers(const std::vector<UiQuad>& quads, Vec2 point) {
  for (const UiQuad& q : quads) {
    for (int t = 0; t < 2; ++t) {
      const Vec2 a = q.corners[0], b = q.corners[t + 1], c = q.corners[t + 2 > 3 ? 3 : t + 2];
      const float d1 = Cross(b - a, point - a), d2 = Cross(c - b, point - b), d3 = Cross(a - c, point - c);
      const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
      // The point is inside when the three cross products do not differ in sign, whichever way the
      // triangle winds; points on an edge count as inside. Triangles of zero area are skipped,
      // since a point on their line gives three zeros and would pass as covered.
      if (!(negative && positive) && Cross(b - a, c - a) != 0.0f) return true;
    }
  }
  return false;
}

// Corner and size, not two corners: it spans -100 to 100 across and -50 to 50 up, centred on the
// origin.
const UiRect RECT{{-100, -50}, {200, 100}};
const Vec4 FULL_UV{0, 0, 1, 1};

std::vector<UiQuad> Build(ImageShape shape, UiRect rect = RECT) {
  std::vector<UiQuad> quads;
  engine::BuildImageQuads(shape, rect, FULL_UV, quads);
  return quads;
}

TEST(UiImageMesh, FilledAreaFollowsTheFillAmount) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
  };
  const Case shapes[] = {
      {FillMethod::Horizontal, FillOrigin::Left, true}, {FillMethod::Horizontal, FillOrigin::Right, true},
      {FillMethod::Vertical, FillOrigin::Bottom, true}, {FillMethod::Vertical, FillOrigin::Top, true},
      {FillMethod::Radial360, FillOrigin::Top, true},   {FillMethod::Radial360, FillOrigin::Bottom, false},
      {FillMethod::Radial360, FillOrigin::Left, true},  {FillMethod::Radial360, FillOrigin::Right, false},
  };
  // A radial fill's area grows with its angle exactly at each eighth turn on a
  // square (where it meets a corner or an edge's middle); the linear fills at any amount.
  const std::vector<float> linearAmounts = {0.0f, 0.1f, 0.25f, 0.4f, 0.5f, 0.8f, 1.0f, -1.0f, 2.0f};
  const std::vector<float> radialAmounts = {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.875f, 1.0f, -1.0f, 2.0f};
  for (const Case& s : shapes) {
    const bool radial = s.method == FillMethod::Radial360;
    for (const float amount : radial ? radialAmounts : linearAmounts) {
      const ImageShape shape{ImageType::Filled, s.method, s.origin, amount, s.clockwise};
      const UiRect rect = radial ? UiRect{{-50, -50}, {100, 100}} : RECT;
      // Amounts outside 0 to 1 are clamped, so -1 expects no area and 2 the whole rectangle. For
      // example, a horizontal 0.25 expects 0.25 * 200 * 100 = 5000, and a radial 0.125 expects
      // 1250, the triangle (0, 0), (0, 50), (50, 50).
      const float expected = std::clamp(amount, 0.0f, 1.0f) * rect.size.x * rect.size.y;
      EXPECT_NEAR(TotalArea(Build(shape, rect)), expected, 1e-2f)
          << int(s.method) << " " << int(s.origin) << " " << amount;
    }
  }
}

TEST(UiImageMesh, FillsStartAtTheirOrigin) {
  struct Case {
    const char* what;
    ImageShape shape;
    Vec2 inside;
    Vec2 outside;
  };
  // A linear 0.3 fills 60 of the 200 units across or 30 of the 100 up: from the left it covers x
  // -100 to -40, so -90 is in and 90 is out. A radial 0.25 covers one quadrant, the upper right
  // one when it starts at the top and turns clockwise.
  const Case cases[] = {
      {"horizontal from the left",
       {ImageType::Filled, FillMethod::Horizontal, FillOrigin::Left, 0.3f},
       {-90, 0},
       {90, 0}},
      {"horizontal from the right",
       {ImageType::Filled, FillMethod::Horizontal, FillOrigin::Right, 0.3f},
       {90, 0},
       {-90, 0}},
      {"vertical from the bottom",
       {ImageType::Filled, FillMethod::Vertical, FillOrigin::Bottom, 0.3f},
       {0, -45},
       {0, 45}},
      {"vertical from the top", {ImageType::Filled, FillMethod::Vertical, FillOrigin::Top, 0.3f}, {0, 45}, {0, -45}},
      {"radial from the top, clockwise",
       {ImageType::Filled, FillMethod::Radial360, FillOrigin::Top, 0.25f, true},
       {40, 40},
       {-40, 40}},
      {"radial from the top, counter-clockwise",
       {ImageType::Filled, FillMethod::Radial360, FillOrigin::Top, 0.25f, false},
       {-40, 40},
       {40, 40}},
      {"radial from the right, clockwise",
       {ImageType::Filled, FillMethod::Radial360, FillOrigin::Right, 0.25f, true},
       {40, -40},
       {40, 40}},
  };
  for (const Case& c : cases) {
    const std::vector<UiQuad> quads = Build(c.shape);
    EXPECT_TRUE(Covers(quads, c.inside)) << c.what;
    EXPECT_FALSE(Covers(quads, c.outside)) << c.what;
  }
}

TEST(UiImageMesh, UvsFollowThePositionsOfAFill) {
  ImageShape shape{ImageType::Filled, FillMethod::Horizontal, FillOrigin::Left, 0.5f};
  std::vector<UiQuad> quads;
  // The UV rectangle is given as left, top, right, bottom. Half a fill ends halfway across it: 0.2
  // + 0.5 * (0.6 - 0.2) = 0.4.
  engine::BuildImageQuads(shape, RECT, Vec4(0.2f, 0.1f, 0.6f, 0.9f), quads);
  ASSERT_EQ(quads.size(), 1u);
  // Corners bottom-left, top-left, top-right, bottom-right; v runs top-down in the texture.
  EXPECT_EQ(quads[0].uvs[0], Vec2(0.2f, 0.9f));
  EXPECT_EQ(quads[0].uvs[1], Vec2(0.2f, 0.1f));
  EXPECT_NEAR(quads[0].uvs[2].x, 0.4f, 1e-6f);
}

TEST(UiImageMesh, SlicedKeepsBordersAndStretchesTheMiddle) {
  ImageShape shape{ImageType::Sliced};
  shape.border = {10, 20, 30, 40};  // left, bottom, right, top
  shape.spritePixels = {100, 100};
  // The borders cut the rectangle at x -100, -90, 70, 100 and y -50, -30, 10, 50, which makes nine
  // pieces with the middle one at index 4.
  const std::vector<UiQuad> quads = Build(shape);
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_EQ(quads[0].corners[0], Vec2(-100, -50));
  EXPECT_EQ(quads[0].corners[2], Vec2(-90, -30));  // bottom-left piece: 10 x 20
  EXPECT_EQ(quads[4].corners[0], Vec2(-90, -30));  // middle piece
  EXPECT_EQ(quads[4].corners[2], Vec2(70, 10));
  EXPECT_EQ(quads[4].uvs[0], Vec2(0.1f, 0.8f));  // 10 px in from the left, 20 px up from the bottom
  EXPECT_NEAR(TotalArea(quads), 200.0f * 100.0f, 1e-2f);
}

TEST(UiImageMesh, SlicedBordersShrinkToFitASmallRectangle) {
  ImageShape shape{ImageType::Sliced};
  shape.border = {30, 0, 30, 0};
  shape.spritePixels = {100, 100};
  // The side borders need 60 units but have 40, so both scale by 40 / 60 to 20. The top and bottom
  // borders are zero, which leaves a single row.
  const std::vector<UiQuad> quads = Build(shape, {{0, 0}, {40, 10}});
  ASSERT_EQ(quads.size(), 2u);  // no middle column left
  EXPECT_EQ(quads[0].corners[2], Vec2(20, 10));
  EXPECT_NEAR(TotalArea(quads), 400.0f, 1e-3f);
}

TEST(UiImageMesh, EmptyRectangleDrawsNothing) {
  EXPECT_TRUE(Build(ImageShape{}, {{0, 0}, {0, 10}}).empty());
  // A negative size must count as empty too, not as a mirrored rectangle.
  EXPECT_TRUE(Build(ImageShape{}, {{0, 0}, {-5, 10}}).empty());
}

}  // namespace
