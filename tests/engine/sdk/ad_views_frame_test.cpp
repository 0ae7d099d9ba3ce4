// The simulated ads as a player sees them, drawn in the offscreen window over a
// stand-in game screen: the card dims the game and sits above it, the banner
// takes its strip at the top or bottom. MONEYRUN_SCREEN_FRAMES=<folder> keeps
// each frame as <folder>/<case>.png, to look at.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/input/fingers.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/sdk/ad_simulation.h"
#include "engine/sdk/publisher_sdk.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/case_names.h"
#include "tests/support/gl_window/shared_gl_window.h"

namespace {

using engine::BannerPosition;
using engine::Rgba8;

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
// The window is half the 1080 x 1920 layout in both directions, so one unit is half a pixel.
constexpr float PIXELS_PER_UNIT = WIDTH / 1080.0f;
constexpr Rgba8 GAME{250, 170, 40, 255};  // the stand-in game screen's colour
constexpr Rgba8 BANNER{31, 36, 48, 255};
constexpr Rgba8 HEADER{28, 94, 222, 255};

// Compares channel by channel and ignores alpha. The small tolerance absorbs rounding in blending
// and drawing.
bool Near(Rgba8 a, Rgba8 b, int tolerance = 4) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Weights the stored 0 to 255 values directly, so white gives 255 and the game colour about 178.
double Luminance(Rgba8 c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

// `show` runs once the ads are loaded. `card` says whether a full-screen card is expected, and
// `banner` is empty when no banner is asked for.
struct ViewCase {
  const char* name;
  std::function<void(engine::MediationAds&, engine::AppOpenAdNetwork&)> show;
  bool card;
  std::optional<BannerPosition> banner;
  int framesIn = 4;  // of a quarter second, from the show to the frame drawn
};

void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

class AdViewsFrame : public testing::TestWithParam<ViewCase> {
 protected:
  // Without an OpenGL context the tests are skipped, not failed. A skip here leaves out the test
  // body but still runs TearDown, which is why `render` starts as null and is checked there.
  void SetUp() override {
    std::string why;
    window = test_support::SharedGlWindow({WIDTH, HEIGHT, "ad views", false, false, true}, why);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 core context: " << why;
    render = &engine::RenderSystem::Of(runtime);
    ASSERT_TRUE(render->AttachWindow(window));
    engine::Fingers::Of(runtime).SetScreenSize(window->DrawableSize());
    BuildGameScreen();
  }

  void TearDown() override {
    // The window is shared with other tests and outlives this runtime, so the render system lets
    // go of it before the runtime is destroyed.
    if (render) render->AttachWindow(nullptr);
  }

  /// A warm game colour with a title, under everything the ads draw.
  void BuildGameScreen() {
    engine::SceneObject& canvas = runtime.CreateObject("Game UI");
    canvas.AddComponent<engine::Canvas>().sortingOrder = 100;
    engine::SceneObject& back = runtime.CreateChild(canvas, "Background");
    engine::RectTransform& rect = engine::RequireRect(back);
    rect.SetAnchors(engine::Vec2(0.0f), engine::Vec2(1.0f));
    rect.SetSizeDelta(engine::Vec2(0.0f));
    back.AddComponent<engine::Image>().color = engine::Color(GAME.r / 255.0f, GAME.g / 255.0f, GAME.b / 255.0f, 1.0f);
    engine::SceneObject& title = runtime.CreateChild(canvas, "Title");
    engine::RequireRect(title).SetSizeDelta({900.0f, 200.0f});
    engine::RequireRect(title).SetAnchoredPosition({0.0f, 600.0f});
    engine::Text& text = title.AddComponent<engine::Text>();
    text.SetText("MONEY RUN");
    text.fontSize = 120.0f;
  }

  engine::Texture Draw() {
    // A frame of zero length draws the current state without moving the clock, so the countdown
    // stays where the case left it.
    runtime.Frame(0.0);
    engine::Texture frame(0, 0);
    EXPECT_TRUE(render->CaptureFrame(frame));
    return frame;
  }

  // Turns layout units from the top into a pixel row, cutting off any fraction: 320 units become
  // row 160.
  static int Y(float unitsFromTop) { return static_cast<int>(unitsFromTop * PIXELS_PER_UNIT); }

  engine::Runtime runtime;
  engine::Window* window = nullptr;
  engine::RenderSystem* render = nullptr;
};

TEST_P(AdViewsFrame, TheAdsDrawAboveTheGame) {
  const ViewCase& c = GetParam();
  engine::AdSimulationSettings settings;
  settings.init = 0.0;
  settings.latency = 0.0;
  // Button mode keeps the card up after its countdown, so a case may draw it as late as it likes.
  settings.close = engine::AdCloseMode::Button;
  engine::AdSimulation::Of(runtime).Start(settings);
  engine::PublisherSdk::Of(runtime).Initialize();
  engine::MediationAds& ads = engine::MediationAds::Of(runtime);
  engine::AppOpenAdNetwork& network = engine::AppOpenAdNetwork::Of(runtime);
  if (c.banner) {
    ads.LoadBanner(*c.banner, engine::Color(0.0f));
    ads.ShowBanner();
  }
  network.LoadAppOpenAd("unit");
  // With no start time and no latency, three frames are enough for the SDK to come up and the
  // loads to finish before the show.
  runtime.RunFrames(3, 0.25);
  c.show(ads, network);
  runtime.RunFrames(c.framesIn, 0.25);

  const engine::Texture frame = Draw();
  if (const char* folder = std::getenv("MONEYRUN_SCREEN_FRAMES")) {
    frame.SavePng(fmt::format("{}/{}.png", folder, c.name));
  }
  ASSERT_EQ(frame.Width(), WIDTH);
  ASSERT_EQ(frame.Height(), HEIGHT);
  const int bannerPixels = Y(engine::AdBannerView::BANNER_HEIGHT);
  // Left of the banner's badge, and just outside the banner's strip (past its edge line).
  const int bannerRow = c.banner == BannerPosition::Top ? bannerPixels / 2 : HEIGHT - bannerPixels / 2;
  const int pastBannerRow = c.banner == BannerPosition::Top ? bannerPixels + 8 : HEIGHT - bannerPixels - 8;
  // The banner's own colours can be checked only without a card, whose veil would darken them.
  if (c.banner && !c.card) {
    EXPECT_TRUE(Near(frame.Pixel(12, bannerRow), BANNER));
    EXPECT_TRUE(Near(frame.Pixel(12, pastBannerRow), GAME)) << "the banner is " << bannerPixels << " pixels high";
  }
  if (c.card) {
    // Close to the left edge at half height, where the veil lies over the game but the card does
    // not reach. The limit is 30 % of the game's 178, about 53.
    const Rgba8 veiled = frame.Pixel(12, HEIGHT / 2);
    EXPECT_LT(Luminance(veiled), Luminance(GAME) * 0.3) << "the veil dims the game";
    // 960 units is the middle of the screen, so this looks 640 units above it: row 160, just
    // inside the header. The next check looks 300 units above the middle, row 330, left of the
    // centre.
    EXPECT_TRUE(Near(frame.Pixel(WIDTH / 2, Y(960.0f - 660.0f + 20.0f)), HEADER)) << "the card's header";
    EXPECT_GT(Luminance(frame.Pixel(WIDTH / 2 - 200, Y(960.0f - 300.0f))), 240.0) << "the white card";
    if (c.banner) {
      EXPECT_FALSE(Near(frame.Pixel(12, bannerRow), BANNER)) << "the card is above the banner";
    }
  }
}

// InterstitialOver waits 13 frames, 3.25 s, which is past the default 3 s countdown, so it draws
// the card in its ended state. The other cases are drawn 1 s after the show.
INSTANTIATE_TEST_SUITE_P(
    Ads, AdViewsFrame,
    testing::Values(ViewCase{"BannerBottom", [](auto&, auto&) {}, false, BannerPosition::Bottom},
                    ViewCase{"BannerTop", [](auto&, auto&) {}, false, BannerPosition::Top},
                    ViewCase{"Interstitial", [](auto& ads, auto&) { ads.ShowInterstitial("LevelDone"); }, true,
                             BannerPosition::Bottom},
                    ViewCase{"InterstitialOver", [](auto& ads, auto&) { ads.ShowInterstitial("LevelDone"); }, true,
                             BannerPosition::Bottom, 13},
                    ViewCase{"RewardedVideo", [](auto& ads, auto&) { ads.ShowRewardedVideo("Multiply_Wheel"); }, true,
                             BannerPosition::Top},
                    ViewCase{"AppOpenAd", [](auto&, auto& network) { network.ShowAppOpenAd("unit"); }, true,
                             std::nullopt}),
    test_support::PrintedName());

}  // namespace
