/*
 * Drags a scroll list with scripted fingers and checks where its content ends up. The fixture
 * builds a clipped viewport with a column of rows inside, and the tests compare the content's top
 * edge and the normalized position before and after a drag. With 1000 units of content in a 600
 * unit viewport there are 400 to scroll, and the expected fractions follow from that. Inertia is
 * off except in the gliding test, so content stays where the finger left it.
 */
#include "engine/ui/scroll_list.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Vec2;

struct Clicks : engine::Object {
  int count = 0;
  void OnClick() { ++count; }
};

// A 400 x 600 list showing 10 rows of 100 (1000 long) from a top-anchored content.
class UiScrollList : public ui_test::UiFixture {
 protected:
  engine::Image& viewport = Box("List", {0, 0}, {400, 600});
  engine::ScrollList& list = viewport.Owner().AddComponent<engine::ScrollList>();
  // Anchored along the viewport's top edge with its pivot there too: it takes the viewport's
  // width, and its height grows downwards from the top.
  engine::RectTransform& content = Rect(viewport.Owner(), "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
  engine::Button* firstRow = nullptr;
  Clicks clicks;

  void SetUp() override {
    viewport.Owner().AddComponent<engine::RectClip>();
    auto& layout = content.Owner().AddComponent<engine::VerticalLayoutGroup>();
    layout.resizeToContent = true;
    layout.stretchChildren = true;
    for (int i = 0; i < 10; ++i) {
      engine::Image& row = Box(content.Owner(), "Row" + std::to_string(i), {0, 0}, {400, 100});
      if (i == 0) {
        firstRow = &row.Owner().AddComponent<engine::Button>();
        firstRow->onClick.AddListener(engine::Listener<>::Bind(&clicks, &Clicks::OnClick));
      }
    }
    list.content = &content;
    list.inertia = false;
    // Gives the content its height before a test reads a position; without it the first reading
    // could precede any layout.
    canvas.UpdateLayout();
  }
  float ContentTop() { return content.WorldRect().Max().y; }
};

TEST_F(UiScrollList, DraggingMovesTheContentAndCancelsTheRowPress) {
  const float top = ContentTop();
  // Starts in the middle of the first row, which spans y 200 to 300, and ends above the viewport,
  // whose top is at 300: the drag goes on after the finger leaves the list.
  script.Drag(1, Screen({0, 250}), Screen({0, 450}), 4);
  Frames(6);
  EXPECT_NEAR(ContentTop() - top, 200.0f, 1e-3f);
  EXPECT_EQ(clicks.count, 0);
  EXPECT_NEAR(list.NormalizedPosition().y, 200.0f / 400.0f, 1e-4f);
}

TEST_F(UiScrollList, SmallMovesStillClickTheRow) {
  const float top = ContentTop();
  // Two pixels are too few to start a drag, so the press stays with the row and the content does
  // not move at all.
  script.Drag(1, Screen({0, 250}), Screen({0, 252}), 2);
  Frames(4);
  EXPECT_EQ(clicks.count, 1);
  EXPECT_EQ(ContentTop(), top);
}

TEST_F(UiScrollList, ContentStaysCoveringTheViewport) {
  script.Drag(1, Screen({0, 0}), Screen({0, -300}), 3);  // down past the top
  Frames(5);
  EXPECT_NEAR(list.NormalizedPosition().y, 0.0f, 1e-4f);
  // The finger travels 1100 units, far more than the 400 there are, so the position has to stop at
  // 1 with the two bottom edges level.
  script.Drag(1, Screen({0, -200}), Screen({0, 900}), 3);  // up past the end
  Frames(5);
  EXPECT_NEAR(list.NormalizedPosition().y, 1.0f, 1e-4f);
  EXPECT_NEAR(content.WorldRect().min.y, viewport.Rect().WorldRect().min.y, 1e-3f);
}

TEST_F(UiScrollList, NormalizedPositionScrollsToAPlace) {
  list.SetNormalizedPosition({0.0f, 0.25f});
  // 0.25 of the 400 units of travel puts the content's top 100 above the viewport's. No frame runs
  // in between: the move is immediate.
  EXPECT_NEAR(ContentTop() - viewport.Rect().WorldRect().Max().y, 100.0f, 1e-3f);
  list.SetNormalizedPosition({0.0f, 7.0f});
  EXPECT_NEAR(list.NormalizedPosition().y, 1.0f, 1e-4f);
}

TEST_F(UiScrollList, LetGoItGlidesOnAndSlowsDown) {
  list.inertia = true;
  // Scrolls 200 of the 400 units, which leaves room to glide on after the lift.
  script.Drag(1, Screen({0, -200}), Screen({0, 0}), 4);
  Frames(5);
  const float released = ContentTop();
  EXPECT_GT(list.Velocity().y, 0.0f);
  Frames(1);
  const float firstStep = ContentTop() - released;
  Frames(1);
  const float secondStep = ContentTop() - released - firstStep;
  EXPECT_GT(firstStep, 0.0f);
  EXPECT_LT(secondStep, firstStep);
  Frames(600);
  // The speed has to reach exactly zero, not just keep shrinking.
  EXPECT_EQ(list.Velocity(), Vec2(0.0f));
}

TEST_F(UiScrollList, ShortContentIsPinnedToTheTop) {
  // Keeps three rows, 300 units in a 600 unit viewport. With nothing to scroll, the normalized
  // position must still be a plain zero.
  for (std::size_t i = 3; i < content.Owner().ChildCount(); ++i) content.Owner().Child(i).SetActive(false);
  canvas.UpdateLayout();
  script.Drag(1, Screen({0, 0}), Screen({0, 200}), 3);
  Frames(5);
  EXPECT_NEAR(ContentTop(), viewport.Rect().WorldRect().Max().y, 1e-3f);
  EXPECT_EQ(list.NormalizedPosition(), Vec2(0.0f));
}

}  // namespace
