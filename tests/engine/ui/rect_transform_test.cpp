/*
 * Checks how anchors, pivot, size delta and anchored position turn into a rectangle, and how that
 * rectangle follows a resized parent, direct transform writes, scaling and rotation. Most tests
 * hang a child on one off-centre parent and compare the child's rectangle in the parent's space.
 * Others compare screen pixels or map screen points back into the element. After a parent resize
 * or a direct field write, the canvas layout is updated before the child's place is read.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::UiRect;
using engine::Vec2;
using engine::Vec3;
using ui_test::RectLayout;

// A 400 x 200 parent with its pivot at its bottom-left quarter point, so that
// parent-space coordinates are not symmetric.
class UiRectTransform : public ui_test::UiFixture {
 protected:
  engine::RectTransform& parent =
      Rect("Parent", {.pivot = {0.25f, 0.25f}, .sizeDelta = {400, 200}, .anchoredPosition = {10, 20}});

  // The child's rectangle in the parent's own space.
  static UiRect InParent(engine::RectTransform& child) {
    // The local rectangle is measured from the child's own pivot, so adding the child's local
    // position moves it into the parent's space. This ignores rotation and scale, which the
    // children here do not have.
    const UiRect local = child.LocalRect();
    return {Vec2(child.GetTransform().LocalPosition()) + local.min, local.size};
  }
};

TEST_F(UiRectTransform, AnchorsPivotsAndOffsetsPlaceTheRectangle) {
  // The parent's rectangle in its own space runs from (-100, -50) to (300, 150).
  struct Case {
    const char* what;
    RectLayout layout;
    UiRect expected;
  };
  // Layouts list anchor min, anchor max, pivot, size delta and anchored position. In the top
  // stretch case the anchors span x -100..300 at y 150, so the size is 400 + 0 by 0 + 30. The
  // pivot is on the top edge, moved down 5 to 145, which puts the bottom at 115.
  const Case cases[] = {
      {"centred point anchor", {}, {{50, 0}, {100, 100}}},
      {"bottom-left anchor, bottom-left pivot", {{0, 0}, {0, 0}, {0, 0}, {100, 40}, {5, 6}}, {{-95, -44}, {100, 40}}},
      {"top-right anchor, top-right pivot", {{1, 1}, {1, 1}, {1, 1}, {100, 40}, {0, 0}}, {{200, 110}, {100, 40}}},
      {"stretch both, no offsets", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {{-100, -50}, {400, 200}}},
      {"stretch both, inset 10", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}}, {{-90, -40}, {380, 180}}},
      {"stretch width at top, pivot top", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, -5}}, {{-100, 115}, {400, 30}}},
      {"stretch height on the left half", {{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}}, {{-100, -50}, {200, 200}}},
  };
  for (const Case& c : cases) {
    engine::RectTransform& child = Rect(parent.Owner(), c.what, c.layout);
    const UiRect got = InParent(child);
    EXPECT_EQ(got.min, c.expected.min) << c.what;
    EXPECT_EQ(got.size, c.expected.size) << c.what;
  }
}

TEST_F(UiRectTransform, OffsetsMoveOneCornerAndKeepTheOther) {
  engine::RectTransform& child = Rect(parent.Owner(), "Child", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  // The lower corner goes to (-100 + 10, -50 + 20) = (-90, -30) while the upper stays at (300,
  // 150), so the size becomes 390 x 180.
  child.SetOffsetMin({10, 20});
  EXPECT_EQ(InParent(child), (UiRect{{-90, -30}, {390, 180}}));
  // Now the upper corner moves to (270, 110) and the lower one stays, leaving 360 x 140.
  child.SetOffsetMax({-30, -40});
  EXPECT_EQ(InParent(child), (UiRect{{-90, -30}, {360, 140}}));
  EXPECT_EQ(child.OffsetMin(), Vec2(10, 20));
  EXPECT_EQ(child.OffsetMax(), Vec2(-30, -40));
}

TEST_F(UiRectTransform, ChildKeepsItsAnchoredPlaceWhenTheParentResizes) {
  engine::RectTransform& child = Rect(parent.Owner(), "Child", {{1, 1}, {1, 1}, {1, 1}, {50, 50}, {-10, -10}});
  // With its pivot at a quarter, the parent now runs from (-200, -100) to (600, 300). The child's
  // top-right corner sits 10 inside that, at (590, 290), so its minimum is (540, 240).
  parent.SetSizeDelta({800, 400});
  canvas.UpdateLayout();
  EXPECT_EQ(InParent(child), (UiRect{{540, 240}, {50, 50}}));
  EXPECT_EQ(child.AnchoredPosition(), Vec2(-10, -10));
}

TEST_F(UiRectTransform, DirectTransformMovesAreTakenOverIntoAnchoredPosition) {
  engine::RectTransform& child = Rect(parent.Owner(), "Child", {.anchoredPosition = {5, 5}});
  child.GetTransform().SetLocalPosition(Vec3(70, 40, 3));  // anchor reference is (100, 50)
  // The written position less the reference gives (70 - 100, 40 - 50).
  EXPECT_EQ(child.AnchoredPosition(), Vec2(-30, -10));
  parent.SetSizeDelta({800, 400});  // reference moves to (200, 100)
  canvas.UpdateLayout();
  // The offset (-30, -10) is applied to the new reference, and the z of 3 survives because layout
  // places only x and y.
  EXPECT_EQ(child.GetTransform().LocalPosition(), Vec3(170, 90, 3));
}

TEST_F(UiRectTransform, FieldWrittenDirectlyWinsAtTheNextUpdate) {
  engine::RectTransform& child = Rect(parent.Owner(), "Child");
  child.anchoredPosition = {12, 34};  // as an animator writes it
  canvas.UpdateLayout();
  // The parent's centre, (100, 50), plus the written (12, 34).
  EXPECT_EQ(Vec2(child.GetTransform().LocalPosition()), Vec2(112, 84));
}

TEST_F(UiRectTransform, WorldRectanglesAreScreenPixels) {
  // Parent pivot at canvas (10, 20): screen (550, 980); its rect spans (-100, -50)..(300, 150) from there.
  EXPECT_EQ(parent.WorldRect(), (UiRect{{450, 930}, {400, 200}}));
  // Scaling works about the pivot at (550, 980): the left edge goes from 100 to 200 pixels away,
  // and the bottom edge from 50 to 25.
  parent.GetTransform().SetLocalScale(Vec3(2, 0.5f, 1));
  EXPECT_EQ(parent.WorldRect(), (UiRect{{350, 955}, {800, 100}}));
  parent.GetTransform().SetLocalScale(Vec3(1));
  parent.GetTransform().SetLocalEulerAngles(Vec3(0, 0, 90));
  // A quarter turn maps (x, y) to (-y, x), so the corners span x -150..50 and y -100..300 around
  // the pivot. The world rectangle is the upright box around them.
  const UiRect turned = parent.WorldRect();
  EXPECT_NEAR(turned.min.x, 550 - 150, 1e-3f);
  EXPECT_NEAR(turned.min.y, 980 - 100, 1e-3f);
  EXPECT_NEAR(turned.size.x, 200, 1e-3f);
  EXPECT_NEAR(turned.size.y, 400, 1e-3f);
}

TEST_F(UiRectTransform, ScreenPointsMapIntoTurnedAndTiltedElements) {
  parent.GetTransform().SetLocalEulerAngles(Vec3(0, 0, 90));
  Vec2 local;
  ASSERT_TRUE(parent.ScreenPointToLocalPoint({550, 1080}, local));  // 100 px above the pivot
  EXPECT_NEAR(local.x, 100, 1e-3f);
  EXPECT_NEAR(local.y, 0, 1e-3f);
  // Undoing the turn takes the offset (-140, 100) to local (100, 140), just under the top at 150.
  // The next point becomes (0, -60), below the bottom at -50.
  EXPECT_TRUE(parent.ContainsScreenPoint({550 - 140, 1080}));
  EXPECT_FALSE(parent.ContainsScreenPoint({550 + 60, 980}));

  parent.GetTransform().SetLocalEulerAngles(Vec3(0, 60, 0));  // tilted away: x shrinks by cos 60
  // 50 pixels on screen divided by cos 60, which is 0.5, gives 100 local units.
  ASSERT_TRUE(parent.ScreenPointToLocalPoint({550 + 50, 980}, local));
  EXPECT_NEAR(local.x, 100, 1e-2f);

  parent.GetTransform().SetLocalEulerAngles(Vec3(0, 90, 0));  // edge-on
  // The marker values show that a failed mapping leaves the output untouched.
  local = {-1, -1};
  EXPECT_FALSE(parent.ScreenPointToLocalPoint({550, 980}, local));
  EXPECT_EQ(local, Vec2(-1, -1));
  parent.GetTransform().SetLocalEulerAngles(Vec3(0));
  // A zero scale cannot be inverted, so even the point exactly at the pivot must count as outside.
  parent.GetTransform().SetLocalScale(Vec3(0));  // scaled away by an animation
  EXPECT_FALSE(parent.ContainsScreenPoint({550, 980}));
}

TEST_F(UiRectTransform, SetRectInParentPlacesAnyAnchorsExactly) {
  // Stretched in x, fixed in y and with an uneven pivot, so a mix-up between the axes or a pivot
  // assumed central would show.
  engine::RectTransform& child = Rect(parent.Owner(), "Child", {{0, 0}, {1, 0}, {0.3f, 0.7f}, {0, 10}, {0, 0}});
  child.SetRectInParent({{-20, 30}, {120, 60}});
  EXPECT_EQ(InParent(child), (UiRect{{-20, 30}, {120, 60}}));
}

TEST_F(UiRectTransform, ParentWithoutRectTransformIsAnEmptyRectangle) {
  engine::SceneObject& plain = runtime.CreateObject("Plain");
  // With an empty parent rectangle the stretched anchors meet in one point, so the size is the
  // size delta alone and the position is the anchored position.
  engine::RectTransform& child = Rect(plain, "Child", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 40}, {7, 8}});
  EXPECT_EQ(child.Size(), Vec2(30, 40));
  EXPECT_EQ(Vec2(child.GetTransform().LocalPosition()), Vec2(7, 8));
}

}  // namespace
