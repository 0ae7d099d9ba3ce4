// Files named in content (textures, fonts) are found in the content folder the
// runtime reads, not in the folder the program happens to run in.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh_font_library.h"
#include "engine/render/register_render_types.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/runtime.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_types.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A content folder of its own, with files under names the working folder does not have.
class ContentPathsTest : public testing::Test {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without its
  // image.
  void SetUp() override {
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
    fs::create_directories(content / "art");
    // 3 x 2 is an unusual size, so a test that reads it back knows it got this image.
    engine::Texture image(3, 2);
    ASSERT_TRUE(image.SavePng((content / "art" / "tile.png").string()));
    // The source path is relative to the working folder; copy_file throws if the font is not
    // there.
    fs::copy_file("content/fonts/DejaVuSans.ttf", content / "art" / "face.ttf");
    content.Write("Resources/Tile.json", R"({"asset": "Material", "fields": {"texturePath": "art/tile.png"}})");
    content.Write("Resources/TileSprite.json", R"({"asset": "Sprite", "fields": {"texturePath": "art/tile.png"}})");
    content.Write("Resources/Face.json", R"({"asset": "Font", "fields": {"file": "art/face.ttf"}})");
    // Paths inside the JSON assets, such as art/tile.png, resolve against this root, so it is set
    // before a test loads anything.
    engine::Resources::Of(runtime).SetContentRoot(content.Path());
  }

  // Declared before runtime and so destroyed after it: the folder outlasts everything that reads
  // from it.
  test_support::TempDir content;
  engine::Runtime runtime;
};

TEST_F(ContentPathsTest, TexturesOfMaterialsAndSpritesAreInTheContentFolder) {
  engine::Resources& resources = engine::Resources::Of(runtime);
  for (const auto& texture : {resources.Load<engine::Material>("Tile")->GetTexture(),
                              resources.Load<engine::Sprite>("TileSprite")->GetTexture()}) {
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
  }
}

TEST_F(ContentPathsTest, FontsAreInTheContentFolder) {
  const auto uiFont = engine::Resources::Of(runtime).Load<engine::Font>("Face");
  ASSERT_TRUE(uiFont);
  EXPECT_TRUE(uiFont->IsLoaded());
  // The mesh font library takes the path directly, without a Font asset, and must resolve it
  // against the same root.
  EXPECT_TRUE(engine::MeshFontLibrary::Of(runtime).Get("art/face.ttf")) << "world text";
}

TEST_F(ContentPathsTest, AbsolutePathsStayAsTheyAre) {
  EXPECT_TRUE(engine::MeshFontLibrary::Of(runtime).Get((content / "art" / "face.ttf").string()));
  // Nothing exists at this path: ContentFile maps names without needing the file.
  EXPECT_EQ(engine::Resources::Of(runtime).ContentFile("/abs/file.png"), fs::path("/abs/file.png"));
}

}  // namespace
