// UI elements driven by animation clips: positions, scale, alpha, fill and active flags.

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Vec2;

// A straight line from (0, from) to (1, to).
engine::ClipCurve Line(std::string path, std::string property, float from, float to) {
  // The keys are one second apart, so the difference in value is the slope. Using it as the
  // tangent on both sides of both keys keeps the curve straight: from 0 to 2 it reads 1.5 at 0.75.
  const float slope = to - from;
  return {std::move(path), std::move(property),
          engine::AnimationCurve({{0.0f, from, slope, slope}, {1.0f, to, slope, slope}})};
}

class UiAnimation : public ui_test::UiFixture {};

TEST_F(UiAnimation, ClipsDriveRectsGroupsImagesAndActiveFlags) {
  engine::Image& panel = Box("Panel", {0, 0}, {600, 400});
  auto& group = panel.Owner().AddComponent<engine::CanvasGroup>();
  engine::Image& bar = Box(panel.Owner(), "Bar", {0, -100}, {400, 40});
  engine::Image& badge = Box(panel.Owner(), "Badge", {200, 150}, {80, 80});

  auto clip = std::make_shared<engine::AnimationClip>();
  clip->length = 1.0f;
  // Paths start at the object that holds the animator: an empty path is the panel itself, and the
  // others name its children.
  clip->curves = {
      Line("", "anchoredPosition.y", -500, 0),  // slides in from below
      Line("", "alpha", 0, 1),
      Line("Bar", "fillAmount", 0, 1),
      Line("Bar", "color.g", 1, 0),
      Line("Badge", "localScale.x", 0, 2),
      Line("Badge", "active", 0, 1),
  };
  engine::AnimatorState show;
  show.name = "Show";
  show.clip = clip;
  engine::AnimatorLayer layer;
  layer.name = "Base";
  layer.states = {show};
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->layers = {layer};
  // The frames below are 0.25 and 0.5 seconds long, and a lower limit could cut them short.
  runtime.GetClock().SetMaximumDeltaTime(1.0f);
  panel.Owner().AddComponent<engine::Animator>().SetController(controller);

  runtime.Frame(0.25);
  EXPECT_FLOAT_EQ(group.alpha, 0.25f);
  EXPECT_FLOAT_EQ(bar.fillAmount, 0.25f);
  EXPECT_FLOAT_EQ(bar.color.g, 0.75f);
  // At 0.25 the flag's curve is still too low to switch the object on; at 0.75 it is high enough.
  EXPECT_FALSE(badge.Owner().ActiveSelf());
  // The panel is at -500 + 0.25 * 500 = -375 from the screen centre at 960.
  EXPECT_NEAR(panel.Rect().WorldRect().Center().y, 960.0f - 375.0f, 1e-3f);
  runtime.Frame(0.5);
  EXPECT_TRUE(badge.Owner().ActiveSelf());
  EXPECT_NEAR(badge.Rect().WorldRect().size.x, 80.0f * 1.5f, 1e-3f);
  // At 0.75 the panel is at -125, and the bar keeps its own offset of -100 below that.
  EXPECT_NEAR(bar.Rect().WorldRect().Center().y, 960.0f - 125.0f - 100.0f, 1e-3f) << "children move with the panel";
  // What is drawn follows: the panel's vertices carry the group's alpha.
  EXPECT_FLOAT_EQ(ui.DrawList().Vertices()[0].color.a, 0.75f);
}

}  // namespace
