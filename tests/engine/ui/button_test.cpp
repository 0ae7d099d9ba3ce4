/*
 * Drives a button and a toggle with scripted fingers and checks the clicks, tints and check mark
 * that result. UiButton builds one 300 x 120 button whose listener counts into clicks; its tests
 * queue finger steps on script, run frames, then read the count or the tint. Queued steps play out
 * as frames run, so the waits in a script and the frames run after it have to agree, or a lift is
 * still pending when the result is read. The toggle test works the same way and records the values
 * its listener receives.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Color;
using engine::Vec2;

struct Clicks : engine::Object {
  int count = 0;
  std::vector<bool> values;
  void OnClick() { ++count; }
  void OnValue(bool on) { values.push_back(on); }
};

class UiButton : public ui_test::UiFixture {
 protected:
  // Members initialise in declaration order after those of UiFixture, so the image exists before a
  // button is added to its object.
  engine::Image& image = Box("Play", {0, -400}, {300, 120});
  engine::Button& button = image.Owner().AddComponent<engine::Button>();
  Clicks clicks;
  // (540, 560) on the screen, the middle of a button covering x 390 to 690 and y 500 to 620;
  // outside is (540, 960), clear of it.
  const Vec2 centre = Screen({0, -400});
  const Vec2 outside = Screen({0, 0});

  void SetUp() override {
    button.targetGraphic = &image;
    button.onClick.AddListener(engine::Listener<>::Bind(&clicks, &Clicks::OnClick));
  }
};

TEST_F(UiButton, TapClicksOnceWhenLifted) {
  // Wait(2) puts the lift two frames after the press: frames 1 and 2 hold the button, frame 3
  // lifts and clicks.
  script.Down(1, centre).Wait(2).Up(1);
  Frames(2);
  EXPECT_EQ(clicks.count, 0);
  EXPECT_TRUE(button.IsPressed());
  Frames(1);
  EXPECT_EQ(clicks.count, 1);
  EXPECT_FALSE(button.IsPressed());
  Frames(2);
  EXPECT_EQ(clicks.count, 1);
}

TEST_F(UiButton, TintShowsNormalPressedAndDisabled) {
  script.Down(1, centre).Wait().Up(1);
  Frames(1);
  EXPECT_EQ(image.Tint(), button.pressedColor);
  Frames(1);
  EXPECT_EQ(image.Tint(), button.normalColor);
  button.SetInteractable(false);
  Frames(1);
  EXPECT_EQ(image.Tint(), button.disabledColor);
}

TEST_F(UiButton, WhatAFingerDoesDecidesTheClick) {
  struct Case {
    const char* what;
    std::function<void(engine::ScriptedFingers&)> script;
    int clicks;
  };
  // Local copies, so that [=] captures the points by value; naming the members there would capture
  // this instead.
  const Vec2 c = centre, o = outside;
  const Case cases[] = {
      {"tap", [=](auto& s) { s.Tap(1, c); }, 1},
      {"down outside, up on it", [=](auto& s) { s.Down(1, o).Wait().Move(1, c).Wait().Up(1); }, 0},
      {"down on it, up outside", [=](auto& s) { s.Down(1, c).Wait().Move(1, o).Wait().Up(1); }, 0},
      {"off and back before lifting", [=](auto& s) { s.Down(1, c).Wait().Move(1, o).Wait().Move(1, c).Wait().Up(1); },
       1},
      {"two fingers on it, one click", [=](auto& s) { s.Down(1, c).Down(2, c).Wait().Up(1).Up(2); }, 1},
      {"press and release in one frame", [=](auto& s) { s.Down(1, c).Up(1); }, 1},
  };
  // The longest script spans four frames, so six finish each case with the fingers lifted before
  // the next begins on the same button.
  for (const Case& k : cases) {
    clicks.count = 0;
    k.script(script);
    Frames(6);
    EXPECT_EQ(clicks.count, k.clicks) << k.what;
  }
}

TEST_F(UiButton, NotInteractableButtonsDoNotClick) {
  struct Case {
    const char* what;
    std::function<void()> apply;
    std::function<void()> undo;
    Color tint;
  };
  auto& group = canvasObject.AddComponent<engine::CanvasGroup>();
  const Case cases[] = {
      {"button not interactable", [&] { button.interactable = false; }, [&] { button.interactable = true; },
       button.disabledColor},
      {"group above not interactable", [&] { group.interactable = false; }, [&] { group.interactable = true; },
       button.disabledColor},
      {"button component disabled: inert, its graphic left as it was", [&] { button.SetEnabled(false); },
       [&] { button.SetEnabled(true); }, button.normalColor},
  };
  for (const Case& k : cases) {
    clicks.count = 0;
    k.apply();
    script.Tap(1, centre);
    Frames(3);
    EXPECT_EQ(clicks.count, 0) << k.what;
    EXPECT_EQ(image.Tint(), k.tint) << k.what;
    // Undoing matters to the last case: a disabled component does not repaint its graphic, so a
    // disabled tint left over from the case before would still show where normalColor is expected.
    k.undo();
    Frames(1);  // back to the normal tint
  }
}

TEST_F(UiButton, TurningNotInteractableWhilePressedCancelsTheClick) {
  // The press lands in frame 1, the button is turned off after it, and the lift arrives in frame
  // 3.
  script.Down(1, centre).Wait(2).Up(1);
  Frames(1);
  button.SetInteractable(false);
  Frames(3);
  EXPECT_EQ(clicks.count, 0);
}

TEST_F(UiButton, CoveredButtonIsNotClicked) {
  // Added after the button under the same parent, so it lies on top, hiding x -25 to 25 of a
  // button that reaches from -150 to 150.
  Box("Cover", {0, -400}, {50, 50});
  script.Tap(1, centre);
  Frames(3);
  EXPECT_EQ(clicks.count, 0);
  script.Tap(1, centre + Vec2(100, 0));  // on the part still showing
  Frames(3);
  EXPECT_EQ(clicks.count, 1);
}

TEST_F(UiButton, ChildGraphicPressesItsButton) {
  // The icon has no button of its own, so the press has to reach the one on its parent.
  Box(image.Owner(), "Icon", {0, 0}, {50, 50});
  script.Tap(1, centre);
  Frames(3);
  EXPECT_EQ(clicks.count, 1);
}

TEST_F(UiButton, UiStillWorksWhileGameInputIsOff) {
  fingers.SetEnabled(false);
  script.Tap(1, centre);
  Frames(3);
  EXPECT_EQ(clicks.count, 1);
}

TEST_F(UiButton, ClickHandlerMayDestroyTheButton) {
  struct Closer : engine::Object {
    engine::Runtime* runtime;
    engine::SceneObject* object;
    void OnClick() { runtime->Destroy(*object); }
  } closer;
  closer.runtime = &runtime;
  closer.object = &image.Owner();
  button.onClick.AddListener(engine::Listener<>::Bind(&closer, &Closer::OnClick));
  // The first tap runs both listeners, the counting one and the destroying one; the second lands
  // where the button used to be and must add nothing.
  script.Tap(1, centre).Wait().Tap(1, centre);
  Frames(5);
  EXPECT_EQ(clicks.count, 1);
}

class UiToggle : public ui_test::UiFixture {};

TEST_F(UiToggle, ClicksFlipItAndShowTheCheckMark) {
  engine::Image& box = Box("Sound", {0, 0}, {100, 100});
  engine::Image& check = Box(box.Owner(), "Check", {0, 0}, {60, 60});
  auto& toggle = box.Owner().AddComponent<engine::Toggle>();
  toggle.graphic = &check;
  // Set before the listener is added and without notifying, so the starting state never appears in
  // seen.
  toggle.SetIsOnWithoutNotify(true);
  Clicks seen;
  toggle.onValueChanged.AddListener(engine::Listener<bool>::Bind(&seen, &Clicks::OnValue));
  EXPECT_TRUE(check.Enabled());

  script.Tap(1, Screen({0, 0}));
  Frames(2);
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_FALSE(check.Enabled());
  script.Tap(1, Screen({40, 40}));  // outside the check mark, on the box
  Frames(2);
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_EQ(seen.values, (std::vector<bool>{false, true}));

  toggle.SetIsOn(true);  // no change, no event
  toggle.SetIsOnWithoutNotify(false);
  EXPECT_EQ(seen.values.size(), 2u);
  EXPECT_FALSE(check.Enabled());
}

}  // namespace
