// The city view's texts stand out from what is drawn behind them (the cards,
// the gain labels, the bar), measured in the offscreen window with some
// buildings built and the cash covering some of the rest.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/input/fingers.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "game/meta/city/ui_city_map.h"
#include "game/screens/home/main_panel.h"
#include "tests/game/run/mode/main_scene_fixture.h"
#include "tests/game/screens/contrast/text_contrast.h"
#include "tests/support/gl_window/shared_gl_window.h"

namespace {

constexpr double MINIMUM_RATIO = 4.5;

class CityViewContrast : public run_mode_test::MainSceneTest {
 protected:
  void SetUp() override {
    std::string why;
    window = test_support::SharedGlWindow({540, 960, "city view", false, false, true}, why);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 core context: " << why;
    render = &engine::RenderSystem::Of(runtime);
    ASSERT_TRUE(render->AttachWindow(window));
    engine::Fingers::Of(runtime).SetScreenSize(window->DrawableSize());
  }
  void TearDown() override {
    if (render) render->AttachWindow(nullptr);
  }

  engine::Window* window = nullptr;
  engine::RenderSystem* render = nullptr;
};

TEST_F(CityViewContrast, EveryTextStandsOutFromWhatIsBehindIt) {
  const nlohmann::json buildings = {
      {"city.lemonade", 3}, {"city.food_truck", 1}, {"city.coffee_shop", 0}, {"city.bank", 2}};
  std::ofstream(data / SaveGameManager::FILE_NAME) << nlohmann::json{
      {"SaveData100", {{"level", 8}, {"cash", 2600}}},
      {SaveGameManager::CITY_MAP_TAG,
       {{"buildings", buildings}}}}.dump();
  LevelMode& mode = Enter(8);
  RunUntilLoaded(mode);
  PelkoBase::Meta::UiCityMap* view = mode.UiCityMap();
  ASSERT_NE(view, nullptr);
  // The home panel steps aside for the city, as the button that opens it does.
  MainPanel* home = Current<MainPanel>();
  ASSERT_NE(home, nullptr);
  home->Owner().SetActive(false);
  view->Open();
  RunSeconds(0.2f);
  // MONEYRUN_SCREEN_FRAMES=<folder> keeps the measured frame as <folder>/CityView.png, to look at.
  if (const char* folder = std::getenv("MONEYRUN_SCREEN_FRAMES")) {
    runtime.Frame(0.0);
    engine::Texture frame(0, 0);
    if (render->CaptureFrame(frame)) frame.SavePng(fmt::format("{}/CityView.png", folder));
  }
  const std::vector<contrast::TextContrast> texts = contrast::MeasureTexts(runtime, *render, *view->canvas);
  EXPECT_GE(texts.size(), 9u * 3u) << "every card's name, price and button, the labels of the built ones";
  std::string faint;
  for (const contrast::TextContrast& text : texts) {
    if (text.ratio < MINIMUM_RATIO)
      faint +=
          fmt::format("\n  {} \"{}\": {:.2f}:1 over {} pixels", text.object, text.text, text.ratio, text.glyphPixels);
  }
  EXPECT_TRUE(faint.empty()) << "texts below " << MINIMUM_RATIO << ":1" << faint;
}

}  // namespace
