/*
 * Puts overlapping boxes on a canvas and asks the UI system which graphic lies under a point. Each
 * test changes one thing, such as sibling order, a group flag, clipping, rotation or canvas order,
 * and probes points where the answer tells the outcomes apart. Probes go through one helper, which
 * brings the layout up to date before it converts the point to screen pixels and casts.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class UiRaycast : public ui_test::UiFixture {
 protected:
  // Two overlapping boxes: "back" first (drawn below), "front" second.
  engine::Image& back = Box("Back", {0, 0}, {400, 400});
  // Back covers x -200..200 and front -100..300, so x 50 hits both, -150 only back and 400
  // neither.
  engine::Image& front = Box("Front", {100, 0}, {400, 400});

  engine::Graphic* At(Vec2 canvasPoint) {
    canvas.UpdateLayout();
    return ui.Raycast(Screen(canvasPoint));
  }
};

TEST_F(UiRaycast, LaterSiblingOnTopWins) {
  EXPECT_EQ(At({50, 0}), &front);
  EXPECT_EQ(At({-150, 0}), &back);
  EXPECT_EQ(At({400, 0}), nullptr);
  front.Owner().SetAsFirstSibling();
  EXPECT_EQ(At({50, 0}), &back);
}

TEST_F(UiRaycast, ChildrenDrawAboveTheirParent) {
  engine::Image& child = Box(back.Owner(), "Child", {0, 0}, {50, 50});
  front.Owner().SetActive(false);
  EXPECT_EQ(At({0, 0}), &child);
  EXPECT_EQ(At({100, 100}), &back);
}

TEST_F(UiRaycast, ElementsThatDoNotCatchFingersLetThemThrough) {
  struct Case {
    const char* what;
    std::function<void()> apply;
    std::function<void()> undo;
  };
  // The group stays on front for every case, so its default settings must let front be hit.
  auto& group = front.Owner().AddComponent<engine::CanvasGroup>();
  const Case cases[] = {
      {"raycast target off", [&] { front.raycastTarget = false; }, [&] { front.raycastTarget = true; }},
      {"graphic disabled", [&] { front.SetEnabled(false); }, [&] { front.SetEnabled(true); }},
      {"object inactive", [&] { front.Owner().SetActive(false); }, [&] { front.Owner().SetActive(true); }},
      {"group does not block", [&] { group.blocksRaycasts = false; }, [&] { group.blocksRaycasts = true; }},
  };
  for (const Case& c : cases) {
    // Probing before each change also proves that the previous case's undo worked; a failure here
    // stops the table.
    ASSERT_EQ(At({50, 0}), &front) << c.what;
    c.apply();
    EXPECT_EQ(At({50, 0}), &back) << c.what;
    c.undo();
  }
}

TEST_F(UiRaycast, TransparentGroupStillBlocks) {
  auto& group = front.Owner().AddComponent<engine::CanvasGroup>();
  group.SetAlpha(0.0f);
  EXPECT_EQ(At({50, 0}), &front);
}

TEST_F(UiRaycast, NonBlockingGroupPassesFingersThroughItsWholeSubtree) {
  engine::Image& inner = Box(front.Owner(), "Inner", {0, 0}, {100, 100});
  front.Owner().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
  // Inner covers x 50..150 inside front, so this point would hit inner, then front, if the group
  // on front did not reach its children.
  EXPECT_EQ(At({100, 0}), &back);
  EXPECT_NE(At({100, 0}), &inner);
}

TEST_F(UiRaycast, TextCatchesFingersOnlyWhenAskedTo) {
  auto& label = Rect(front.Owner(), "Label", {.sizeDelta = {100, 100}}).Owner().AddComponent<engine::Text>();
  label.text = "Go";
  // The label lies over this point too, but a new Text is not a raycast target, so the hit goes to
  // front behind it.
  EXPECT_EQ(At({100, 0}), &front);
  label.raycastTarget = true;
  EXPECT_EQ(At({100, 0}), &label);
}

TEST_F(UiRaycast, ClippedPartsAreNotHit) {
  // Spans x 50..250; back ends at 200.
  engine::Image& clipped = Box(back.Owner(), "Overflow", {150, 0}, {200, 100});
  back.Owner().AddComponent<engine::RectClip>();
  front.Owner().SetActive(false);
  EXPECT_EQ(At({100, 0}), &clipped);
  // x 225 is inside the child's own rectangle but past the clip edge at 200.
  EXPECT_EQ(At({225, 0}), nullptr);
}

TEST_F(UiRaycast, TurnedElementsAreHitWhereTheyAreDrawn) {
  front.Owner().SetActive(false);
  engine::Image& bar = Box("Bar", {0, 0}, {600, 40});
  // The quarter turn makes the bar cover x -20..20 and y -300..300. Then (0, 250) hits it above
  // back's top edge at 200, while (150, 0), inside the unturned bar, falls to back.
  bar.GetTransform().SetLocalEulerAngles(Vec3(0, 0, 90));
  EXPECT_EQ(At({0, 250}), &bar);
  EXPECT_EQ(At({150, 0}), &back);
}

TEST_F(UiRaycast, HigherSortingOrderCanvasIsOnTop) {
  engine::SceneObject& popupObject = runtime.CreateObject("Popup");
  auto& popup = popupObject.AddComponent<engine::Canvas>();
  engine::Image& cover = Box(popupObject, "Cover", {0, 0}, {100, 100});
  // Neither canvas has been given an order yet, and the popup, created second, wins. Setting -1
  // then moves it below the fixture's canvas.
  EXPECT_EQ(At({0, 0}), &cover);
  popup.sortingOrder = -1;
  EXPECT_EQ(At({50, 0}), &front);
  EXPECT_EQ(At({-150, 0}), &back);
}

}  // namespace
