// The overlays over a run in the main scene: their authored animations
// restart or end them, the titles follow the runner's head, and the small
// components follow the UI manager's offset and visibility.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/run_events/run_events.h"
#include "game/framework/ui/ui_manager.h"
#include "game/screens/hud/authored_overlays.h"
#include "game/screens/hud/crash_overlay.h"
#include "game/screens/hud/executive_overlay.h"
#include "game/screens/hud/ignore_ui_offset.h"
#include "game/screens/hud/title_overlay.h"
#include "game/screens/hud/ui_visibility_listener.h"
#include "tests/game/run/mode/main_scene_fixture.h"

namespace {

// Enters level 1 of the main scene and keeps the UI manager for the tests. The manager is fetched
// after entering, and the overlays are then shown through it.
class HudOverlays : public run_mode_test::MainSceneTest {
 protected:
  HudOverlays() {
    Enter(1);
    ui = PelkoBase::UiManager::Instance();
  }

  /// A UI element under the content root carrying T.
  template <class T>
  T& AddUiElement() {
    // The element has to be a child of the content root, because the content offset is applied
    // there and the tests watch how the element reacts to it.
    engine::SceneObject& object = runtime.CreateChild(ui->content->Owner(), "Element");
    object.AddComponent<engine::RectTransform>();
    return object.AddComponent<T>();
  }

  PelkoBase::UiManager* ui = nullptr;
};

TEST_F(HudOverlays, ShowingTheCrashOverlayAgainRestartsItsFlash) {
  CrashOverlay* crash = ui->ShowOverlay<CrashOverlay>();
  ASSERT_NE(crash, nullptr);
  ASSERT_TRUE(crash->animator);
  const engine::Image* tint = crash->animator->Owner().Find("Tint")->GetComponent<engine::Image>();
  RunSeconds(0.1f);
  // The alpha is sampled 0.1 s into the flash and serves as the reference for the restarted flash,
  // which is read at the same age.
  const float start = tint->color.a;
  EXPECT_GT(start, 0.3f);
  RunSeconds(0.5f);
  EXPECT_LT(tint->color.a, start - 0.2f);
  // The overlay is still showing at this point. If a second show did nothing, the alpha would stay
  // at least 0.2 below the reference and miss the 0.02 tolerance.
  ui->ShowOverlay<CrashOverlay>();
  RunSeconds(0.1f);
  EXPECT_NEAR(tint->color.a, start, 0.02f);
}

TEST_F(HudOverlays, TheExecutiveOverlayHidesItselfWhenItsAnimationEnds) {
  ExecutiveOverlay* executive = ui->ShowOverlay<ExecutiveOverlay>();
  ASSERT_NE(executive, nullptr);
  // The two checks bracket the end of the animation between 1.5 s and 2.0 s after the show.
  RunSeconds(1.5f);
  EXPECT_TRUE(executive->IsVisible());
  RunSeconds(0.5f);
  EXPECT_FALSE(executive->IsVisible());
  ui->ShowOverlay<ExecutiveOverlay>();  // shown again, it plays again
  // Visible at 1.5 s again means that the animation began from its start. One resumed near its end
  // would have hidden the overlay before this check.
  RunSeconds(1.5f);
  EXPECT_TRUE(executive->IsVisible());
}

TEST_F(HudOverlays, TheTitleFloatsAboveTheRunnerUntilTheRunnerIsDestroyed) {
  engine::Camera* camera = engine::Camera::Active(runtime);
  ASSERT_NE(camera, nullptr);
  engine::SceneObject& runner = runtime.CreateObject("Runner");
  const engine::Transform& eye = camera->GetTransform();
  // Twelve units along the camera's view direction puts the runner in front of the camera, where
  // it has a usable screen point.
  runner.GetTransform().SetPosition(eye.Position() + eye.Forward() * 12.0f);

  // Both overlays are tested through their common base. The runner is moved two units to the right
  // in each pass, so the second overlay begins with a runner that is already off centre.
  TitleOverlay* overlays[] = {ui->ShowOverlay<UpgradeOverlay>(), ui->ShowOverlay<DowngradeOverlay>()};
  for (TitleOverlay* overlay : overlays) {
    ASSERT_NE(overlay, nullptr);
    overlay->SetTitle("TYCOON", &runner.GetTransform());
    EXPECT_EQ(overlay->title->text, "TYCOON");
    // The title's anchor point sits 800 canvas units straight above the runner as the camera sees it.
    engine::RectTransform* hat = overlay->animator->Owner().Parent()->GetComponent<engine::RectTransform>();
    // Recomputed on every call, so it follows the runner: world position to screen point, screen
    // point to the parent's local space, then the height added to y.
    const auto expectedAt = [&] {
      const engine::Vec3 screen = camera->WorldToScreenPoint(runner.GetTransform().Position());
      engine::Vec2 local{};
      EXPECT_TRUE(hat->ScreenPointToLocalPoint({screen.x, screen.y}, local));
      return engine::Vec3(local.x, local.y + TitleOverlay::HEIGHT_ABOVE, 0.0f);
    };
    const auto placed = [&] { return overlay->animator->GetTransform().LocalPosition(); };
    // No frame runs between SetTitle and this check, so the title must be placed by SetTitle
    // itself and not only by the next update.
    EXPECT_NEAR(glm::distance(placed(), expectedAt()), 0.0f, 0.5f);

    runner.GetTransform().SetPosition(runner.GetTransform().Position() + eye.Right() * 2.0f);
    RunSeconds(0.05f);
    EXPECT_NEAR(glm::distance(placed(), expectedAt()), 0.0f, 0.5f);
    // Rules out a pass in which the expected and the actual position agree only because neither
    // moved from the centre.
    EXPECT_GT(placed().x, 1.0f);
  }
  UpgradeOverlay* upgrade = ui->ShowOverlay<UpgradeOverlay>();
  EXPECT_EQ(upgrade->titleEnter->text, "TYCOON");

  // This is a copy of the position, taken while the runner still exists. After the destruction the
  // title must rest exactly there, and the runner reference must not be used again.
  const engine::Vec3 last = upgrade->animator->GetTransform().LocalPosition();
  runtime.Destroy(runner);
  RunSeconds(0.1f);
  EXPECT_EQ(upgrade->animator->GetTransform().LocalPosition(), last);
}

TEST_F(HudOverlays, AnIgnoreUIOffsetElementCountersTheContentOffsetWhileEnabled) {
  IgnoreUIOffset& element = AddUiElement<IgnoreUIOffset>();
  // Held by reference, so the later checks read the live position and not the one at this moment.
  const engine::Transform& at = element.GetTransform();
  element.GetTransform().SetLocalPosition({30.0f, 0.0f, 0.0f});
  ui->SetContentOffset(120.0f);
  // The element takes the negated offset on y and keeps its own x: an offset of 120 gives (30,
  // -120).
  EXPECT_EQ(at.LocalPosition(), engine::Vec3(30.0f, -120.0f, 0.0f));

  element.SetEnabled(false);
  // The disabled element misses this change and stays at -120. The new offset of 40 reaches it as
  // -40 only on enabling, without a frame in between.
  ui->SetContentOffset(40.0f);
  EXPECT_EQ(at.LocalPosition().y, -120.0f);
  element.SetEnabled(true);  // enabling refreshes at once
  EXPECT_EQ(at.LocalPosition(), engine::Vec3(30.0f, -40.0f, 0.0f));
}

TEST_F(HudOverlays, AVisibilityListenerFollowsTheUiUntilItIsDestroyed) {
  Game::UI::UIVisibilityListener& listener = AddUiElement<Game::UI::UIVisibilityListener>();
  engine::SceneObject& object = listener.Owner();
  ui->SetVisible(false);
  EXPECT_FALSE(object.ActiveSelf());
  ui->SetVisible(true);
  EXPECT_TRUE(object.ActiveSelf());
  runtime.Destroy(object);
  RunSeconds(0.05f);
  // There is nothing left to compare here. The check is that toggling the visibility after the
  // destruction no longer reaches the listener.
  ui->SetVisible(false);
  ui->SetVisible(true);
}

TEST_F(HudOverlays, TheRideHintShowsAndHidesWithTheRunEvents) {
  RunEvents& events = RunEvents::Of(runtime);
  // No frame runs after either event, so the hint has to be shown and hidden inside the event call
  // itself.
  events.rideHintShown.Invoke();
  TutorialOverlay* hint = nullptr;
  ASSERT_TRUE(ui->TryGetOverlay(hint));
  EXPECT_TRUE(hint->IsVisible());
  events.rideHintHidden.Invoke();
  EXPECT_FALSE(hint->IsVisible());
}

}  // namespace
