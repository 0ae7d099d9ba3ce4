/*
 * Checks where the vertical and horizontal layout groups place their children and how a group fits
 * its own size to them. MakeGroup adds the layout component and the children, the test sets the
 * layout's fields, and Placed updates the layout before reading a child's rectangle. Fields may
 * therefore be changed between two Placed calls. The group spans x -200 to 200 and y -150 to 150
 * in its own space, with y up, and expected values are lower-left corners.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::TextAnchor;
using engine::UiRect;
using engine::Vec2;
using ui_test::RectLayout;

// A 400 x 300 group centred on the canvas with children of different sizes.
class UiLayoutGroup : public ui_test::UiFixture {
 protected:
  engine::RectTransform& group = Rect("Group", {.sizeDelta = {400, 300}});
  std::vector<engine::RectTransform*> children;

  // Returns the component by reference so the test can set it up afterwards. Child i has sizes[i]
  // and is children[i], the index that Placed takes.
  template <class G>
  G& MakeGroup(std::vector<Vec2> sizes) {
    G& layout = group.Owner().AddComponent<G>();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      // Odd anchors and pivots: the group must place children whatever theirs are.
      const RectLayout childLayout{{0.2f, 0.9f}, {0.2f, 0.9f}, {0.7f, 0.1f}, sizes[i], {0, 0}};
      children.push_back(&Rect(group.Owner(), "Child" + std::to_string(i), childLayout));
    }
    return layout;
  }
  // A child's rectangle in the group's space (origin at the group's centre).
  UiRect Placed(std::size_t i) {
    canvas.UpdateLayout();
    const UiRect local = children[i]->LocalRect();
    // LocalRect is relative to the child's pivot and LocalPosition is where that pivot lies, so
    // their sum no longer depends on the odd pivot.
    return {Vec2(children[i]->GetTransform().LocalPosition()) + local.min, local.size};
  }
};

TEST_F(UiLayoutGroup, VerticalStacksTopDownWithPaddingAndSpacing) {
  auto& layout = MakeGroup<engine::VerticalLayoutGroup>({{100, 50}, {200, 30}, {50, 40}});
  layout.padding = {10, 20, 5, 15};  // left, right, top, bottom
  layout.spacing = 8;
  // The first top edge is 150 - 5 = 145, so its bottom is at 95. The next ones follow 8 below: 95
  // - 8 - 30 = 57, then 57 - 8 - 40 = 9.
  EXPECT_EQ(Placed(0), (UiRect{{-190, 95}, {100, 50}}));
  EXPECT_EQ(Placed(1), (UiRect{{-190, 57}, {200, 30}}));
  EXPECT_EQ(Placed(2), (UiRect{{-190, 9}, {50, 40}}));
}

TEST_F(UiLayoutGroup, HorizontalRunsLeftToRight) {
  auto& layout = MakeGroup<engine::HorizontalLayoutGroup>({{100, 50}, {60, 30}});
  layout.spacing = 10;
  EXPECT_EQ(Placed(0), (UiRect{{-200, 100}, {100, 50}}));
  // x is -200 + 100 + 10 = -90. Both children hang from the top edge, so the lower one starts at
  // 150 - 30 = 120.
  EXPECT_EQ(Placed(1), (UiRect{{-90, 120}, {60, 30}}));
}

TEST_F(UiLayoutGroup, ChildAlignmentPlacesTheRowAndEachChildAcross) {
  struct Case {
    TextAnchor alignment;
    Vec2 firstMin;
    Vec2 secondMin;
  };
  // Children 100 x 50 and 60 x 30 in a row 170 long (10 spacing) inside 400 x 300.
  const Case cases[] = {
      {TextAnchor::UpperLeft, {-200, 100}, {-90, 120}},
      {TextAnchor::MiddleCenter, {-85, -25}, {25, -15}},
      {TextAnchor::LowerRight, {30, -150}, {140, -150}},
  };
  auto& layout = MakeGroup<engine::HorizontalLayoutGroup>({{100, 50}, {60, 30}});
  layout.spacing = 10;
  for (const Case& c : cases) {
    layout.childAlignment = c.alignment;
    EXPECT_EQ(Placed(0).min, c.firstMin) << int(c.alignment);
    EXPECT_EQ(Placed(1).min, c.secondMin) << int(c.alignment);
  }
}

TEST_F(UiLayoutGroup, ExpandSharesTheLengthAndStretchFillsAcross) {
  auto& layout = MakeGroup<engine::VerticalLayoutGroup>({{100, 50}, {200, 30}});
  layout.padding = {10, 10, 10, 10};
  layout.spacing = 20;
  layout.expandChildren = true;
  layout.stretchChildren = true;
  // Padding leaves 380 x 280. Less the spacing of 20, 260 is shared as 130 each, whatever heights
  // the children had.
  EXPECT_EQ(Placed(0), (UiRect{{-190, 10}, {380, 130}}));
  EXPECT_EQ(Placed(1), (UiRect{{-190, -140}, {380, 130}}));
}

TEST_F(UiLayoutGroup, InactiveChildrenTakeNoPlace) {
  auto& layout = MakeGroup<engine::VerticalLayoutGroup>({{100, 50}, {100, 50}, {100, 50}});
  layout.spacing = 10;
  children[1]->Owner().SetActive(false);
  // The third child follows the first directly: 100 - 10 - 50 = 40. A gap kept for the hidden one
  // would put it at -20.
  EXPECT_EQ(Placed(2).min, Vec2(-200, 40));
}

TEST_F(UiLayoutGroup, ResizeToContentFitsTheChildrenAndNestedGroups) {
  auto& layout = MakeGroup<engine::VerticalLayoutGroup>({{100, 50}, {100, 50}});
  layout.padding = {0, 0, 10, 10};
  layout.spacing = 5;
  layout.resizeToContent = true;
  // A nested row that fits its own content counts at its fitted length.
  engine::RectTransform& row = Rect(group.Owner(), "Row", {.sizeDelta = {300, 999}});
  auto& rowLayout = row.Owner().AddComponent<engine::VerticalLayoutGroup>();
  rowLayout.resizeToContent = true;
  Rect(row.Owner(), "Cell", {.sizeDelta = {20, 70}});
  canvas.UpdateLayout();
  // The row must be fitted before its parent adds up the heights, or its 999 would count instead
  // of 70.
  EXPECT_EQ(row.Size().y, 70.0f);
  EXPECT_EQ(group.Size().y, 10 + 50 + 5 + 50 + 5 + 70 + 10.0f);
  // A vertical group fits its height only, so the width stays as set.
  EXPECT_EQ(group.Size().x, 400.0f);
}

}  // namespace
