// The tutorial overlay from its shipped template in the main scene: where the
// highlight and the message land for screen, world and UI points, and how the
// two parts show and hide. The screen is half the reference size, so canvas
// units are two pixels each and a point taken in the wrong units lands wrong.

#include "game/screens/tutorial/ui_tutorial.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/fingers.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/ui/ui_manager.h"
#include "tests/game/run/mode/main_scene_fixture.h"

namespace {

using Game::UI::UITutorial;

constexpr engine::IVec2 SCREEN{540, 960};

class UiTutorialTest : public run_mode_test::MainSceneTest {
 protected:
  UiTutorialTest() {
    engine::Fingers::Of(runtime).SetScreenSize(SCREEN);
    Enter(1);
    camera = engine::Camera::Active(runtime);
    if (camera) camera->SetPixelSize(SCREEN);
    runtime.Frame(DT);  // the canvas takes the screen size
    tutorial = UITutorial::Instance();
  }

  void SetUp() override {
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->highlightCircle && tutorial->highlightBackground && tutorial->message);
  }

  /// Where an element of the overlay stands on the screen, in pixels.
  static engine::Vec2 OnScreen(const engine::SceneObject& element) {
    return engine::Vec2(element.GetTransform().Position());
  }

  engine::Vec2 Circle() const { return OnScreen(*tutorial->highlightCircle); }
  engine::Vec2 Message() const { return OnScreen(tutorial->message->Owner()); }
  bool CircleShown() const { return tutorial->highlightCircle->ActiveInHierarchy(); }
  bool BackgroundShown() const { return tutorial->highlightBackground->ActiveInHierarchy(); }
  bool MessageShown() const { return tutorial->message->Owner().ActiveInHierarchy(); }

  /// An object 12 m in front of the camera, a little to its right.
  engine::SceneObject& WorldTarget() {
    engine::SceneObject& target = runtime.CreateObject("Target");
    const engine::Transform& eye = camera->GetTransform();
    target.GetTransform().SetPosition(eye.Position() + eye.Forward() * 12.0f + eye.Right() * 1.5f);
    return target;
  }

  engine::Vec2 Projected(const engine::SceneObject& target, engine::Vec3 offset) const {
    return engine::Vec2(camera->WorldToScreenPoint(target.GetTransform().Position() + offset));
  }

  engine::Camera* camera = nullptr;
  UITutorial* tutorial = nullptr;
};

/// Whether two screen points are the same to a hundredth of a pixel.
testing::AssertionResult SamePoint(engine::Vec2 actual, engine::Vec2 expected) {
  if (std::abs(actual.x - expected.x) <= 0.01f && std::abs(actual.y - expected.y) <= 0.01f)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                     << expected.y << ")";
}

TEST_F(UiTutorialTest, InstanceIsTheUiManagersOverlayShownWithEveryPartHidden) {
  EXPECT_EQ(UITutorial::Instance(), tutorial);
  EXPECT_TRUE(tutorial->IsVisible());
  EXPECT_FALSE(CircleShown());
  EXPECT_FALSE(BackgroundShown());
  EXPECT_FALSE(MessageShown());

  PelkoBase::UiManager::Instance()->HideAllOverlays();
  EXPECT_EQ(UITutorial::Instance(), tutorial);
  EXPECT_TRUE(tutorial->IsVisible()) << "reaching it shows it again";
}

TEST_F(UiTutorialTest, TheHighlightCentresTheCircleOnAScreenPointAndStaysThere) {
  for (const engine::Vec2 point : {engine::Vec2(100.0f, 200.0f), engine::Vec2(470.0f, 880.0f)}) {
    tutorial->Highlight(point);
    EXPECT_TRUE(CircleShown());
    EXPECT_TRUE(BackgroundShown());
    EXPECT_TRUE(SamePoint(Circle(), point));
    RunSeconds(0.1f);  // the layout passes keep it where it was placed
    EXPECT_TRUE(SamePoint(Circle(), point));
  }
}

TEST_F(UiTutorialTest, TheHighlightOfAWorldPointIsWhereTheMainCameraSeesTargetPlusOffset) {
  engine::SceneObject& target = WorldTarget();
  const engine::Vec3 offset{0.0f, 2.0f, 0.0f};
  const engine::Vec2 expected = Projected(target, offset);
  ASSERT_GT(expected.x, 0.0f);
  ASSERT_LT(expected.x, SCREEN.x);
  ASSERT_NE(expected, Projected(target, {}));

  EXPECT_TRUE(SamePoint(tutorial->GetScreenPosition(target.GetTransform(), offset), expected));
  tutorial->Highlight(target.GetTransform(), offset);
  RunSeconds(0.1f);
  EXPECT_TRUE(CircleShown());
  EXPECT_TRUE(SamePoint(Circle(), expected));
}

TEST_F(UiTutorialTest, TheHighlightOfAUiElementIsItsPivotMovedByTheOffsetInPixels) {
  // Pivot at the bottom-left corner, anchored at the bottom-left of the screen: the pivot stands at
  // (120, 80) canvas units, (60, 40) pixels.
  engine::SceneObject& element = runtime.CreateChild(PelkoBase::UiManager::Instance()->content->Owner(), "Button");
  engine::RectTransform& rt = element.AddComponent<engine::RectTransform>();
  rt.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rt.SetPivot({0.0f, 0.0f});
  rt.SetSizeDelta({200.0f, 100.0f});
  rt.SetAnchoredPosition({120.0f, 80.0f});

  struct Case {
    float offsetX, offsetY;
  };
  for (const Case c : {Case{0.0f, 0.0f}, Case{30.0f, -20.0f}}) {
    tutorial->HighlightUI(rt, c.offsetX, c.offsetY);
    RunSeconds(0.1f);
    EXPECT_TRUE(SamePoint(Circle(), engine::Vec2(60.0f + c.offsetX, 40.0f + c.offsetY)));
  }
}

TEST_F(UiTutorialTest, TheMessageAndTheHighlightShowAndHideEachOnItsOwn) {
  tutorial->ShowMessage("Open");
  tutorial->Highlight({200.0f, 300.0f});
  tutorial->HideHighlight();
  EXPECT_FALSE(CircleShown());
  EXPECT_FALSE(BackgroundShown());
  EXPECT_TRUE(MessageShown());

  tutorial->Highlight({200.0f, 300.0f});
  tutorial->HideMessage();
  EXPECT_FALSE(MessageShown());
  EXPECT_TRUE(CircleShown());
  EXPECT_TRUE(BackgroundShown());
}

TEST_F(UiTutorialTest, AMessageShowsItsTextAndMovesOnlyWhenPlaced) {
  const engine::Vec2 point{150.0f, 250.0f};
  tutorial->ShowMessage("Open", point);
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(tutorial->message->text, "Open");
  RunSeconds(0.1f);
  EXPECT_TRUE(SamePoint(Message(), point));

  tutorial->ShowMessage("Click to buy");
  RunSeconds(0.1f);
  EXPECT_EQ(tutorial->message->text, "Click to buy");
  EXPECT_TRUE(SamePoint(Message(), point));

  engine::SceneObject& target = WorldTarget();
  tutorial->ShowMessage("Your island", target.GetTransform(), {0.0f, 1.0f, 0.0f});
  RunSeconds(0.1f);
  EXPECT_TRUE(SamePoint(Message(), Projected(target, {0.0f, 1.0f, 0.0f})));
}

TEST_F(UiTutorialTest, AMessageOnTopStaysThereWhenShownAgain) {
  tutorial->ShowMessage("Open", {100.0f, 100.0f});
  tutorial->SetMessageOnTop();
  const engine::Vec2 top = OnScreen(tutorial->topMessagePosition->Owner());
  EXPECT_TRUE(SamePoint(Message(), top));
  EXPECT_GT(top.y, SCREEN.y * 0.75f);

  tutorial->ShowMessage("Click to buy");
  RunSeconds(0.1f);
  EXPECT_TRUE(SamePoint(Message(), top));
}

TEST_F(UiTutorialTest, AMessageAboveTheHighlightFollowsTheCircle) {
  // Points where the 430-pixel plate fits beside the ring; nearer an edge it moves in (below).
  for (const engine::Vec2 point : {engine::Vec2(240.0f, 300.0f), engine::Vec2(310.0f, 520.0f)}) {
    tutorial->Highlight(point);
    tutorial->ShowMessage("Open");
    tutorial->SetMessageAboveHighlight();
    RunSeconds(0.1f);
    EXPECT_NEAR(Message().x, point.x, 0.01f);
    // Above the ring: higher than its top edge (half the ring's height).
    const float ringTop =
        point.y + tutorial->highlightCircle->GetComponent<engine::RectTransform>()->WorldRect().size.y / 2;
    EXPECT_GT(Message().y, ringTop);
    EXPECT_LT(Message().y, ringTop + 200.0f);
  }
}

// A ring near an edge (the home panel's city button stands at the right) used to leave half the
// message off the screen; the plate moves in just enough, still above the ring.
TEST_F(UiTutorialTest, AMessageNearAnEdgeMovesInUntilItIsWholeOnTheScreen) {
  const struct {
    engine::Vec2 point;
    float left;  // where the plate's left edge must be
  } cases[] = {{{482.0f, 450.0f}, 540.0f - 430.0f}, {{30.0f, 450.0f}, 0.0f}};
  for (const auto& c : cases) {
    tutorial->Highlight(c.point);
    tutorial->ShowMessage("Open");
    tutorial->SetMessageAboveHighlight();
    RunSeconds(0.1f);
    const engine::UiRect plate = tutorial->message->GetComponent<engine::RectTransform>()->WorldRect();
    EXPECT_NEAR(plate.min.x, c.left, 0.5f) << c.point.x;
    EXPECT_NEAR(plate.size.x, 430.0f, 0.5f);
    EXPECT_GT(plate.min.y, c.point.y) << "still above the ring";
  }
}

}  // namespace
