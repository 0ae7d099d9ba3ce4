/*
 * Draws small scenes in a window, captures the finished frame as a texture and compares single
 * pixels or draw counters with values worked out by hand. The fixture builds a camera and a flat
 * sky; a test adds objects, changes the environment, material or camera, then calls DrawFrame and
 * samples the centre for the object and a corner for the sky. Settings stay in the runtime between
 * draws, so later cases in a test build on earlier ones. The last test does without the fixture,
 * to cover a runtime that has no window.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_asset.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_environment.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/gl_window_fixture.h"
#include "tests/support/log_capture.h"

namespace render_test {
namespace {

using engine::Color;
using engine::Material;
using engine::Rgba8;
using engine::Vec3;

constexpr Rgba8 kRed{255, 0, 0, 255};
// The sky colour from SetUp in bytes: 0.2 * 255 = 51, 0.4 * 255 = 102, 0.6 * 255 = 153. Change
// both together.
constexpr Rgba8 kSky{51, 102, 153, 255};

// A camera at the origin looking down +z, a flat sky, no light, no fog.
class RenderSmokeTest : public GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    // A skip raised in the base SetUp returns from that function alone, so without this check the
    // code below would go on building a scene in a skipped test.
    if (IsSkipped()) return;
    engine::SceneObject& eye = runtime.CreateObject("Camera");
    camera = &eye.AddComponent<engine::Camera>();
    auto sky = std::make_shared<Material>();
    sky->color = {0.2f, 0.4f, 0.6f, 1.0f};
    environment().sky = sky;
    // Ambient starts at black, so a lit surface shows just the light its test adds.
    environment().ambientColor = Color(0.0f);
  }

  engine::RenderEnvironment& environment() { return engine::RenderEnvironment::Of(runtime); }

  // Unlit shading lets the material colour reach the frame unchanged by lights or ambient, so {1,
  // 0, 0, 1} can be compared with kRed directly.
  static std::shared_ptr<Material> Unlit(Color color) {
    auto material = std::make_shared<Material>();
    material->color = color;
    material->shading = engine::MaterialShading::Unlit;
    return material;
  }

  // Hands back the renderer so a test can turn it or swap its mesh. The material is shared, not
  // copied: a caller that keeps its pointer can change it between draws.
  engine::MeshRenderer& AddMesh(engine::MeshPrimitive primitive, std::shared_ptr<Material> material, Vec3 position,
                                Vec3 euler = Vec3(0.0f)) {
    engine::SceneObject& object = runtime.CreateObject("Mesh");
    object.GetTransform().SetLocalPose(position, engine::EulerDegrees(euler));
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = engine::MeshAsset::FromPrimitive(primitive);
    renderer.material = std::move(material);
    return renderer;
  }

  static Rgba8 Centre(const engine::Texture& frame) { return frame.Pixel(frame.Width() / 2, frame.Height() / 2); }

  engine::Camera* camera = nullptr;
};

TEST_F(RenderSmokeTest, SkyAtTheCornersAndAnUnlitRedBoxAtTheCentre) {
  AddMesh(engine::MeshPrimitive::Box, Unlit({1, 0, 0, 1}), {0, 0, 5});
  const engine::Texture frame = DrawFrame();
  ASSERT_EQ(frame.Width(), kWindowWidth);
  ASSERT_EQ(frame.Height(), kWindowHeight);
  EXPECT_TRUE(NearColour(frame.Pixel(0, 0), kSky));
  EXPECT_TRUE(NearColour(frame.Pixel(kWindowWidth - 1, kWindowHeight - 1), kSky));
  EXPECT_TRUE(NearColour(Centre(frame), kRed));
}

TEST_F(RenderSmokeTest, ClearFlagsChooseWhatIsBehindTheScene) {
  camera->backgroundColor = {0.0f, 1.0f, 0.0f, 1.0f};
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  EXPECT_TRUE(NearColour(DrawFrame().Pixel(0, 0), {0, 255, 0, 255}));
  camera->clearFlags = engine::CameraClearFlags::Sky;
  environment().sky = nullptr;  // no sky: the background colour
  EXPECT_TRUE(NearColour(DrawFrame().Pixel(0, 0), {0, 255, 0, 255}));
  auto gradient = std::make_shared<engine::SkyMaterial>();
  gradient->color = {0, 0, 1, 1};
  gradient->horizonColor = {1, 1, 1, 1};
  gradient->groundColor = {1, 0, 0, 1};
  environment().sky = gradient;
  camera->GetTransform().SetRotation(engine::EulerDegrees({-40.0f, 0.0f, 0.0f}));  // look up
  const engine::Texture up = DrawFrame();
  // Looking up, the top row lies between the white horizon and the blue upper colour. White has
  // equal channels, so more blue than red shows the blend without fixing an exact shade.
  EXPECT_GT(up.Pixel(kWindowWidth / 2, 0).b, up.Pixel(kWindowWidth / 2, 0).r);
  camera->GetTransform().SetRotation(engine::EulerDegrees({40.0f, 0.0f, 0.0f}));  // look down
  const engine::Texture down = DrawFrame();
  EXPECT_GT(down.Pixel(kWindowWidth / 2, kWindowHeight - 1).r, down.Pixel(kWindowWidth / 2, kWindowHeight - 1).b);
}

TEST_F(RenderSmokeTest, FogBlendsTowardsItsColourWithDistance) {
  AddMesh(engine::MeshPrimitive::Box, Unlit({1, 0, 0, 1}), {0, 0, 5});  // front face 4.5 away
  environment().fogEnabled = true;
  environment().fogColor = {0, 0, 1, 1};
  // Fog grows linearly from start to end, measured here at 4.5: 10..20 has not begun, 0.5..8.5
  // gives (4.5 - 0.5) / 8 = 0.5 and so half red, half blue, and 1..4 has already reached full fog.
  const struct {
    float start, end;
    Rgba8 expected;
  } cases[] = {{10.0f, 20.0f, kRed}, {0.5f, 8.5f, {128, 0, 128, 255}}, {1.0f, 4.0f, {0, 0, 255, 255}}};
  for (const auto& c : cases) {
    environment().fogStart = c.start;
    environment().fogEnd = c.end;
    EXPECT_TRUE(NearColour(Centre(DrawFrame()), c.expected)) << c.start << ".." << c.end;
  }
}

TEST_F(RenderSmokeTest, LitSurfacesTakeAmbientLightAndRim) {
  auto white = std::make_shared<Material>();
  AddMesh(engine::MeshPrimitive::Box, white, {0, 0, 5});
  engine::SceneObject& sun = runtime.CreateObject("Sun");
  engine::Light& light = sun.AddComponent<engine::Light>();
  light.color = Color(1.0f);
  // Expected grey is intensity times the cosine of the angle to the face, plus ambient, in bytes:
  // 0.5 * cos 0 = 0.5 gives 128, 0.5 * cos 60 = 0.25 gives 64. At 180 degrees the light adds
  // nothing, which leaves 0, or 0.25 * 255 = 64 from ambient.
  const struct {
    Vec3 lightEuler;  // the light shines along its forward axis
    float intensity;
    float ambient;
    float rim;
    std::uint8_t expected;
  } cases[] = {
      {{0, 0, 0}, 0.5f, 0.0f, 0.0f, 128},    // straight onto the face the camera sees
      {{0, 180, 0}, 0.5f, 0.0f, 0.0f, 0},    // from behind the box
      {{0, 180, 0}, 0.5f, 0.25f, 0.0f, 64},  // ambient only
      {{0, 60, 0}, 0.5f, 0.0f, 0.0f, 64},    // at 60 degrees: half
      {{0, 180, 0}, 0.0f, 0.0f, 1.0f, 0},    // the rim is dark where the face looks at the camera
  };
  for (const auto& c : cases) {
    sun.GetTransform().SetRotation(engine::EulerDegrees(c.lightEuler));
    light.intensity = c.intensity;
    environment().ambientColor = Color(c.ambient);
    white->rimStrength = c.rim;
    EXPECT_TRUE(NearColour(Centre(DrawFrame()), {c.expected, c.expected, c.expected, 255}))
        << "light " << c.lightEuler.y << " intensity " << c.intensity << " ambient " << c.ambient;
  }
}

TEST_F(RenderSmokeTest, BackFacesAreCulledForMeshes) {
  engine::MeshRenderer& quad = AddMesh(engine::MeshPrimitive::Quad, Unlit({1, 0, 0, 1}), {0, 0, 3});
  EXPECT_TRUE(NearColour(Centre(DrawFrame()), kRed));
  // Half a turn about y shows the quad's back to the camera; being culled, it leaves the sky
  // visible.
  quad.GetTransform().SetRotation(engine::EulerDegrees({0, 180, 0}));
  EXPECT_TRUE(NearColour(Centre(DrawFrame()), kSky));
}

TEST_F(RenderSmokeTest, TransparentSurfacesBlendOverWhatIsBehind) {
  AddMesh(engine::MeshPrimitive::Box, Unlit({1, 0, 0, 1}), {0, 0, 8});
  // With alpha 0.5 the result is 0.5 * blue + 0.5 * red, or {128, 0, 128}. The red box must be in
  // the frame before the glass is blended over it.
  auto glass = Unlit({0, 0, 1, 0.5f});
  glass->blend = engine::MaterialBlend::Transparent;
  AddMesh(engine::MeshPrimitive::Quad, glass, {0, 0, 3});
  EXPECT_TRUE(NearColour(Centre(DrawFrame()), {128, 0, 128, 255}));
}

TEST_F(RenderSmokeTest, TexturesShowAndAreUploadedAgainWhenChanged) {
  auto texture = std::make_shared<engine::Texture>(2, 2, Rgba8{0, 255, 0, 255});
  texture->filter = engine::TextureFilter::Nearest;
  auto& sprite = runtime.CreateObject("Sprite").AddComponent<engine::SpriteRenderer>();
  sprite.GetTransform().SetPosition({0, 0, 3});
  sprite.sprite = engine::Sprite::FromTexture(texture, 1.0f);
  EXPECT_TRUE(NearColour(Centre(DrawFrame()), {0, 255, 0, 255}));
  // The sprite keeps the same texture object, so yellow in the next frame proves that changed
  // pixels are noticed, not just a new pointer. All four texels change, so the one under the
  // centre does not matter.
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, {255, 255, 0, 255});
  }
  EXPECT_TRUE(NearColour(Centre(DrawFrame()), {255, 255, 0, 255}));
}

TEST_F(RenderSmokeTest, TheOverlayIsDrawnOverTheSceneInWindowPixels) {
  AddMesh(engine::MeshPrimitive::Box, Unlit({1, 0, 0, 1}), {0, 0, 5});
  engine::DrawList2D list;
  const Color white(1.0f);
  const engine::Vertex2D quad[4] = {
      {{0, 0}, {0, 0}, white}, {{10, 0}, {1, 0}, white}, {{10, 10}, {1, 1}, white}, {{0, 10}, {0, 1}, white}};
  list.AddQuad(quad, nullptr);
  // Covers x 40 to 47 and y 60 to 67. The second quad spans the whole window, so the clip alone
  // decides that (44, 64) is white while (44, 70) keeps the red box.
  const engine::PixelRect clip{40, 60, 8, 8};
  const engine::Vertex2D big[4] = {{{0, 0}, {0, 0}, white},
                                   {{kWindowWidth, 0}, {1, 0}, white},
                                   {{kWindowWidth, kWindowHeight}, {1, 1}, white},
                                   {{0, kWindowHeight}, {0, 1}, white}};
  list.AddQuad(big, nullptr, &clip);
  renderSystem->SubmitOverlay(list);
  const engine::Texture frame = DrawFrame();
  EXPECT_TRUE(NearColour(frame.Pixel(2, 2), {255, 255, 255, 255}));
  EXPECT_TRUE(NearColour(frame.Pixel(12, 2), kSky));
  EXPECT_TRUE(NearColour(frame.Pixel(44, 64), {255, 255, 255, 255}));  // inside the clip
  EXPECT_TRUE(NearColour(frame.Pixel(44, 70), kRed));                  // below it
  // A submitted overlay is drawn for one frame only.
  EXPECT_TRUE(NearColour(DrawFrame().Pixel(2, 2), kSky));
}

TEST_F(RenderSmokeTest, ALowerRenderScaleStillFillsTheWindow) {
  AddMesh(engine::MeshPrimitive::Box, Unlit({1, 0, 0, 1}), {0, 0, 5});
  engine::RenderSettings::Of(runtime).CurrentPipeline()->renderScale = 0.5f;
  const engine::Texture frame = DrawFrame();
  EXPECT_EQ(frame.Width(), kWindowWidth);
  EXPECT_TRUE(NearColour(Centre(frame), kRed));
  // The far corner would not show the sky if the half-size picture were copied without being
  // stretched to the window.
  EXPECT_TRUE(NearColour(frame.Pixel(kWindowWidth - 1, kWindowHeight - 1), kSky));
}

TEST_F(RenderSmokeTest, MeshesSharingMeshAndMaterialAreDrawnInOneCall) {
  auto red = Unlit({1, 0, 0, 1}), blue = Unlit({0, 0, 1, 1});
  auto box = engine::MeshAsset::FromPrimitive(engine::MeshPrimitive::Box);
  for (int i = 0; i < 300; ++i) {
    // Gives 100 blue and 200 red boxes, interleaved in creation order, so one call per material
    // needs real grouping and not just runs of equal neighbours.
    engine::MeshRenderer& renderer = AddMesh(engine::MeshPrimitive::Box, i % 3 == 0 ? blue : red,
                                             {float(i % 10) - 5.0f, float(i / 10 % 10) - 5.0f, 20.0f + i / 100});
    // Replaces the mesh AddMesh asked for, so the 300 renderers share one asset for certain.
    renderer.mesh = box;
  }
  DrawFrame();
  const engine::RenderStats stats = renderSystem->Stats();
  EXPECT_EQ(stats.instances, 300);
  EXPECT_EQ(stats.drawCalls, 3);  // the sky and one per material
}

TEST_F(RenderSmokeTest, WithoutACameraTheFrameIsBlack) {
  // The camera goes with its object, so nothing below may use the fixture's camera pointer.
  runtime.Destroy(camera->Owner());
  runtime.RunFrames(1);
  engine::Texture frame(0, 0);
  ASSERT_TRUE(renderSystem->CaptureFrame(frame));
  EXPECT_TRUE(NearColour(Centre(frame), {0, 0, 0, 255}));
}

TEST(RenderScreenshotTest, NothingToSaveBeforeAFrameIsDrawn) {
  engine::Runtime runtime;
  const auto path = std::filesystem::temp_directory_path() / "moneyrun_no_frame.png";
  // A file left by an earlier run would make the exists check below fail.
  std::filesystem::remove(path);
  test_support::ExpectErrorLog("no frame has been drawn");
  EXPECT_FALSE(engine::RenderSystem::Of(runtime).SaveScreenshot(path.string()));
  EXPECT_FALSE(std::filesystem::exists(path));
  runtime.RunFrames(2);  // headless: no window, nothing drawn, nothing fails
  EXPECT_EQ(engine::RenderSystem::Of(runtime).Stats().drawCalls, 0);
}

}  // namespace
}  // namespace render_test
