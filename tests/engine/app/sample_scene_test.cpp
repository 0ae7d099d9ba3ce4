// The content sample scene, loaded the way the program loads it.

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/resources.h"
#include "engine/input/fingers.h"
#include "engine/input/scripted_fingers.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_environment.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/game_types.h"
#include "tests/engine/render/gl_window_fixture.h"

namespace {

constexpr const char* kPanelPath = "Canvas/Panel";
constexpr const char* kButtonPath = "Canvas/Panel/Button";

// What the program does before its first frame, then the scene's first frame.
void LoadSample(engine::Runtime& runtime) {
  // The scene is loaded last, once the content root, the scene source, the default font and the
  // game's types are in place. The single frame then brings it to the state the tests start from.
  engine::Resources& resources = engine::Resources::Of(runtime);
  resources.SetContentRoot(MONEYRUN_CONTENT_DIR);
  engine::Resources::InstallSceneSource(runtime);
  engine::UiSystem::Of(runtime).SetDefaultFont(engine::Font::Load(MONEYRUN_CONTENT_DIR "/fonts/DejaVuSans.ttf"));
  RegisterGameTypes();
  runtime.LoadScene("Sample");
  runtime.RunFrames(1);
}

template <class T>
T* Find(engine::Runtime& runtime, const char* path) {
  // Gives nullptr both for a path that leads nowhere and for an object without the component, so
  // callers need a single check.
  engine::SceneObject* object = runtime.FindObject(path);
  return object ? object->GetComponent<T>() : nullptr;
}

class SampleSceneTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadSample(runtime); }

  /// The sample's button, its clicks counted in clicks; nullptr when it is missing.
  engine::Button* ListenToButton() {
    engine::Button* button = Find<engine::Button>(runtime, kButtonPath);
    // The listener is bound to this fixture, so clicks counts only from this call on.
    if (button) button->onClick.AddListener(engine::Listener<>::Bind(this, &SampleSceneTest::OnClick));
    return button;
  }
  void OnClick() { ++clicks; }

  engine::Runtime runtime;
  int clicks = 0;
};

TEST_F(SampleSceneTest, HoldsEveryKindOfPartItShowcases) {
  EXPECT_NE(engine::Camera::Active(runtime), nullptr);
  EXPECT_FALSE(runtime.FindAll<engine::Light>().empty());
  EXPECT_GE(runtime.FindAll<engine::MeshRenderer>().size(), 5u);
  EXPECT_FALSE(runtime.FindAll<engine::ParticleSystem>().empty());
  EXPECT_FALSE(runtime.FindAll<engine::LineRenderer>().empty());

  const engine::RenderEnvironment& environment = engine::RenderEnvironment::Of(runtime);
  // The cast yields nullptr for any other kind of sky as well as for none, so this checks the type
  // and not just that a sky is set.
  EXPECT_NE(std::dynamic_pointer_cast<engine::SkyMaterial>(environment.sky), nullptr);
  EXPECT_TRUE(environment.fogEnabled);
  EXPECT_LT(environment.fogStart, environment.fogEnd);

  // Fatal on failure, since front() on the next line needs at least one canvas.
  ASSERT_EQ(engine::UiSystem::Of(runtime).Canvases().size(), 1u);
  engine::Canvas* canvas = engine::UiSystem::Of(runtime).Canvases().front();
  ASSERT_NE(Find<engine::Image>(runtime, kPanelPath), nullptr);
  engine::Button* button = Find<engine::Button>(runtime, kButtonPath);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Owner().GetComponentInParent<engine::Canvas>(), canvas);
  EXPECT_TRUE(button->targetGraphic) << "the button shows no tint without a target graphic";
  bool panelHasText = false;
  for (engine::Text* text : runtime.FindAll<engine::Text>()) {
    // One fitting text is enough: it must belong to this canvas, hold some characters and be shown
    // at a size above zero, as an empty or zero-sized text would not be visible.
    panelHasText |= text->Owner().GetComponentInParent<engine::Canvas>() == canvas && !text->text.empty() &&
                    text->ShownFontSize() > 0.0f;
  }
  EXPECT_TRUE(panelHasText);
}

TEST_F(SampleSceneTest, AFingerOnTheButtonTintsItAndLiftingClicks) {
  engine::Button* button = ListenToButton();
  ASSERT_NE(button, nullptr);

  // Taken before the finger goes down, as the reference for the darker pressed tint.
  const engine::Color idleTint = button->targetGraphic->Tint();
  const engine::Vec2 centre = button->Owner().GetComponent<engine::RectTransform>()->WorldRect().Center();
  // The script presses in one frame and lifts in the next, so the pressed state can be looked at
  // in between.
  engine::ScriptedFingers::Of(runtime).Down(0, centre).Wait().Up(0);
  runtime.RunFrames(1);
  EXPECT_TRUE(button->IsPressed());
  EXPECT_LT(button->targetGraphic->Tint().r, idleTint.r) << "the pressed button must look darker";
  // Pressing alone is no click; the count goes up only when the finger lifts in the second frame.
  EXPECT_EQ(clicks, 0);

  runtime.RunFrames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->IsPressed());
}

TEST_F(SampleSceneTest, AFingerOnThePanelBesideTheButtonClicksNothing) {
  engine::Button* button = ListenToButton();
  ASSERT_NE(button, nullptr);

  const engine::UiRect buttonRect = button->Owner().GetComponent<engine::RectTransform>()->WorldRect();
  // The point lies 20 units left of and below the button's lower left corner. Three frames leave
  // the tap time to go down and up again before the count is checked.
  engine::ScriptedFingers::Of(runtime).Tap(0, buttonRect.min - engine::Vec2(20.0f));
  runtime.RunFrames(3);
  EXPECT_EQ(clicks, 0);
}

class SampleSceneRenderTest : public render_test::GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    // A skip or fatal failure in the base SetUp only leaves that function, so it has to be checked
    // here before window is used.
    if (IsSkipped() || HasFatalFailure()) return;
    // Set before the scene is loaded, so that its first frame already runs with the real size of
    // the window.
    engine::Fingers::Of(runtime).SetScreenSize(window->DrawableSize());
    LoadSample(runtime);
  }

  // A window pixel (top-left origin) from a screen point (bottom-left origin).
  static engine::Rgba8 PixelAtScreen(const engine::Texture& frame, engine::Vec2 screen) {
    // Flips y, because rows count down from the top: in a frame 100 pixels high, screen y 0 is row
    // 99 and y 99.5 is cut to 99, which is row 0.
    return frame.Pixel(static_cast<int>(screen.x), frame.Height() - 1 - static_cast<int>(screen.y));
  }
};

TEST_F(SampleSceneRenderTest, DrawsTheSkyBehindTheSceneAndThePanelOverIt) {
  const engine::Texture frame = DrawFrame();
  // An empty frame would make the pixel lookups below meaningless, so the test stops here.
  ASSERT_GT(frame.Width(), 0);

  // The top corners look into the sky above the horizon: between its horizon and top colours.
  auto sky = std::dynamic_pointer_cast<engine::SkyMaterial>(engine::RenderEnvironment::Of(runtime).sky);
  ASSERT_NE(sky, nullptr);
  // Both ends of the top row are tried, x 0 and the last column.
  for (int x : {0, frame.Width() - 1}) {
    const engine::Rgba8 corner = frame.Pixel(x, 0);
    const float channels[3] = {corner.r / 255.0f, corner.g / 255.0f, corner.b / 255.0f};
    for (int c = 0; c < 3; ++c) {
      // Either colour may be the larger one in a channel, so the bounds are sorted per channel.
      // The 0.02 margin is about 5 of 255 steps.
      const float low = std::min(sky->color[c], sky->horizonColor[c]) - 0.02f;
      const float high = std::max(sky->color[c], sky->horizonColor[c]) + 0.02f;
      EXPECT_GE(channels[c], low) << "corner x " << x << " channel " << c;
      EXPECT_LE(channels[c], high) << "corner x " << x << " channel " << c;
    }
    // The range check would also accept a grey corner if the sky's colours were grey, so blue must
    // lead red by more than 20 steps.
    EXPECT_GT(corner.b, corner.r + 20) << "corner x " << x << " is not sky blue";
  }

  // Inside the panel, below and left of the button, only the panel's own colour shows.
  engine::Image* panel = Find<engine::Image>(runtime, kPanelPath);
  engine::Button* button = Find<engine::Button>(runtime, kButtonPath);
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(button, nullptr);
  const engine::UiRect panelRect = panel->Rect().WorldRectAsLaidOut();
  const engine::UiRect buttonRect = button->Owner().GetComponent<engine::RectTransform>()->WorldRectAsLaidOut();
  // Halfway between the two lower left corners: with the panel at (0, 0) and the button at (40,
  // 20) this is (20, 10). The asserts below confirm that the point is on the panel and clear of
  // the button for the layout at hand.
  const engine::Vec2 inside = (panelRect.min + buttonRect.min) * 0.5f;
  ASSERT_TRUE(panelRect.Contains(inside));
  ASSERT_FALSE(buttonRect.Contains(inside));
  const engine::Color colour = panel->DrawnColor();
  // Adding 0.5 before the cast rounds to the nearest step instead of cutting off: 0.5 * 255 =
  // 127.5 becomes 128.
  const engine::Rgba8 expected{static_cast<std::uint8_t>(colour.r * 255.0f + 0.5f),
                               static_cast<std::uint8_t>(colour.g * 255.0f + 0.5f),
                               static_cast<std::uint8_t>(colour.b * 255.0f + 0.5f), 255};
  // Allows a difference of 4 steps, so small rounding in drawing does not fail the test.
  EXPECT_TRUE(render_test::NearColour(PixelAtScreen(frame, inside), expected, 4));
}

}  // namespace
