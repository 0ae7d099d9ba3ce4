/*
 * Checks a texture's trip through PNG files and its pixel writes at the edges. Saved images are
 * loaded again and compared by pixel, failures are expected to log an error and return an empty or
 * false result, and writes beyond the edges must leave the rest untouched.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::Rgba8;
using engine::Texture;

TEST(RenderTextureTest, PngRoundTripKeepsEveryPixel) {
  Texture texture(3, 2);
  texture.SetPixel(0, 0, {255, 0, 0, 255});
  texture.SetPixel(2, 1, {0, 0, 255, 128});
  const auto path = std::filesystem::temp_directory_path() / "moneyrun_texture_roundtrip.png";
  ASSERT_TRUE(texture.SavePng(path.string()));
  const auto loaded = Texture::Load(path.string());
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Width(), 3);
  EXPECT_EQ(loaded->Height(), 2);
  EXPECT_EQ(loaded->Pixels(), texture.Pixels());
}

// An RGB24 file has no alpha: a see-through pixel reads back opaque, with its colour.
TEST(RenderTextureTest, TheFormatDecidesWhetherAlphaIsWritten) {
  struct Case {
    engine::TextureFormat format;
    Rgba8 readBack;
  };
  // Both saves start from the same pixel with alpha 0. Keeping 10, 20, 30 in the RGBA32 case shows
  // that colour survives even where nothing is visible.
  const Case cases[] = {{engine::TextureFormat::RGBA32, {10, 20, 30, 0}},
                        {engine::TextureFormat::RGB24, {10, 20, 30, 255}}};
  test_support::TempDir folder;
  for (const Case& c : cases) {
    Texture texture(2, 1, {10, 20, 30, 0});
    const std::string path = (folder.Path() / "shot.png").string();
    ASSERT_TRUE(texture.SavePng(path, c.format));
    const auto loaded = Texture::Load(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Pixel(1, 0), c.readBack) << static_cast<int>(c.format);
  }
}

TEST(RenderTextureTest, UnreadableFilesAreReportedAsNone) {
  test_support::ExpectErrorLog("no/such/image.png");
  EXPECT_FALSE(Texture::Load("no/such/image.png"));
  // The inner block closes the stream, so the text is on disk before Load opens the file.
  const auto notImage = std::filesystem::temp_directory_path() / "moneyrun_not_an_image.png";
  { std::ofstream(notImage) << "not a png"; }
  test_support::ExpectErrorLog("moneyrun_not_an_image.png");
  EXPECT_FALSE(Texture::Load(notImage.string()));
  test_support::ExpectErrorLog("empty image");
  EXPECT_FALSE(Texture(0, 0).SavePng(notImage.string()));
}

TEST(RenderTextureTest, RegionWritesAreClippedToTheTexture) {
  Texture texture(4, 4);
  const std::vector<std::uint8_t> white(3 * 3 * 4, 255);
  const std::uint64_t before = texture.Version();
  // The 3x3 block covers x 2 to 4 and y -1 to 1, of which x 2 to 3 and y 0 to 1 lie inside. Four
  // pixels turn white and the others keep their default.
  texture.WriteRegion(2, -1, 3, 3, white.data());  // hangs off the top and the right
  EXPECT_GT(texture.Version(), before);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const Rgba8 expected = x >= 2 && y <= 1 ? Rgba8{255, 255, 255, 255} : Rgba8{};
      EXPECT_EQ(texture.Pixel(x, y), expected) << x << "," << y;
    }
  }
  texture.WriteRegion(10, 10, 3, 3, white.data());  // entirely outside: nothing to do
  // Outside the texture a write is dropped and a read gives the default pixel.
  texture.SetPixel(-1, 0, {1, 2, 3, 4});
  EXPECT_EQ(texture.Pixel(-1, 0), Rgba8());
}

}  // namespace
