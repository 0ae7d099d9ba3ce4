/*
 * Draws the render sample in a window, saves it as a PNG and loads it back to check its size.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/render_sample.h"
#include "tests/engine/render/gl_window_fixture.h"

namespace render_test {
namespace {

using RenderSampleTest = GlWindowTest;

TEST_F(RenderSampleTest, ScreenshotIsAPngOfTheWindowSize) {
  engine::BuildRenderSampleScene(runtime);
  runtime.RunFrames(2);
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "moneyrun_render_sample.png";
  std::filesystem::remove(path);
  ASSERT_TRUE(renderSystem->SaveScreenshot(path.string()));
  const std::shared_ptr<engine::Texture> image = engine::Texture::Load(path.string());
  ASSERT_TRUE(image);
  // Compared with the drawable size, in pixels, which can differ from the window's own size on
  // dense displays.
  EXPECT_EQ(image->Width(), window->DrawableSize().x);
  EXPECT_EQ(image->Height(), window->DrawableSize().y);
}

}  // namespace
}  // namespace render_test
