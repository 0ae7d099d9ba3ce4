// Outlines: which renderers an Outlinable bands, and that the band is drawn
// around the silhouette, outside the object and nowhere else.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/mesh_asset.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outlinable.h"
#include "engine/scene/runtime.h"
#include "tests/engine/render/gl_window_fixture.h"

namespace render_test {
namespace {

using engine::Outlinable;
using engine::Rgba8;
using engine::Vec3;

std::shared_ptr<engine::Material> Unlit(engine::Color color) {
  auto material = std::make_shared<engine::Material>();
  material->color = color;
  material->shading = engine::MaterialShading::Unlit;
  return material;
}

// A unit box of its own.
engine::MeshRenderer& Part(engine::Runtime& runtime, engine::SceneObject* parent, Vec3 position) {
  engine::SceneObject& object = runtime.CreateObject("Part");
  if (parent) object.GetTransform().SetParent(&parent->GetTransform(), false);
  object.GetTransform().SetLocalPosition(position);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = engine::MeshAsset::FromPrimitive(engine::MeshPrimitive::Box);
  renderer.material = Unlit({1.0f, 1.0f, 1.0f, 1.0f});
  return renderer;
}

// ---- What is banded (no GPU) -------------------------------------------------------------

TEST(OutlinableCollect, BandsTheDrawnOpaqueRenderersAtAndUnderItsObject) {
  enum class Change { None, RendererDisabled, ObjectInactive, Transparent, NoMesh, Sibling };
  const struct {
    Change change;
    std::size_t bands;
  } cases[] = {{Change::None, 2},        {Change::RendererDisabled, 1}, {Change::ObjectInactive, 1},
               {Change::Transparent, 1}, {Change::NoMesh, 1},           {Change::Sibling, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.change));
    engine::Runtime runtime;
    engine::SceneObject& root = runtime.CreateObject("Figure");
    Part(runtime, &root, {0, 0, 0});
    engine::MeshRenderer& child = Part(runtime, &root, {0.5f, 0, 0});
    engine::MeshRenderer& outside = Part(runtime, nullptr, {-0.5f, 0, 0});  // not under the figure
    Outlinable& outline = root.AddComponent<Outlinable>();
    // The root's own renderer counts too.
    root.AddComponent<engine::MeshRenderer>();
    switch (c.change) {
      case Change::None:
        break;
      case Change::RendererDisabled:
        child.SetEnabled(false);
        break;
      case Change::ObjectInactive:
        child.Owner().SetActive(false);
        break;
      case Change::Transparent:
        child.material->blend = engine::MaterialBlend::Transparent;
        break;
      case Change::NoMesh:
        child.mesh = nullptr;
        break;
      case Change::Sibling:
        outside.Owner().SetActive(false);
        break;
    }
    engine::RenderQueue queue;
    engine::RenderView view;
    view.viewProjection = engine::Mat4(1.0f);
    queue.SetView(view);
    outline.Collect(queue);
    // The root's renderer has no mesh: only the parts count.
    EXPECT_EQ(queue.Outlines().size(), c.bands);
  }
}

// ---- What is drawn -------------------------------------------------------------------------

constexpr Rgba8 kBackground{0, 0, 255, 255};
constexpr Rgba8 kBody{255, 255, 255, 255};
constexpr Rgba8 kBand{255, 0, 0, 255};

class OutlineDrawTest : public GlWindowTest {
 protected:
  // An orthographic view 4 units high: 32 pixels a unit, the origin at the image centre.
  void SetUp() override {
    GlWindowTest::SetUp();
    if (IsSkipped()) return;
    engine::SceneObject& eye = runtime.CreateObject("Camera");
    eye.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.projection = engine::CameraProjection::Orthographic;
    camera.orthographicSize = 2.0f;
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
  }

  Outlinable& Banded(engine::MeshRenderer& renderer, float widthPixels) {
    Outlinable& outline = renderer.Owner().AddComponent<Outlinable>();
    outline.color = {1.0f, 0.0f, 0.0f, 1.0f};
    outline.width = widthPixels * Outlinable::REFERENCE_HEIGHT / static_cast<float>(kWindowHeight);
    return outline;
  }

  static constexpr int kCentreX = kWindowWidth / 2, kCentreY = kWindowHeight / 2;
};

TEST_F(OutlineDrawTest, ABandOfTheWidthSurroundsTheSilhouetteAndLeavesTheObjectAndTheRestAlone) {
  // A unit box, 32 pixels across: its edges at 16 pixels from the centre, the band 4 pixels past them.
  Banded(Part(runtime, nullptr, {0, 0, 0}), 4.0f);
  const engine::Texture frame = DrawFrame();
  const struct {
    int dx, dy;
    Rgba8 expected;
  } cases[] = {
      {0, 0, kBody},         {12, 12, kBody},      {-18, 0, kBand},       {18, 0, kBand},
      {0, -18, kBand},       {0, 18, kBand},       {-18, -18, kBand},  // a corner keeps its band
      {-26, 0, kBackground}, {0, 26, kBackground}, {26, 26, kBackground},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.dx << ", " << c.dy);
    EXPECT_TRUE(NearColour(frame.Pixel(kCentreX + c.dx, kCentreY + c.dy), c.expected));
  }
}

TEST_F(OutlineDrawTest, ADisabledOutlineDrawsNoBand) {
  Outlinable& outline = Banded(Part(runtime, nullptr, {0, 0, 0}), 4.0f);
  outline.SetEnabled(false);
  const engine::Texture frame = DrawFrame();
  for (int x = 0; x < frame.Width(); ++x) {
    for (int y = 0; y < frame.Height(); ++y) ASSERT_FALSE(NearColour(frame.Pixel(x, y), kBand, 40)) << x << ", " << y;
  }
}

TEST_F(OutlineDrawTest, BandsOfOneMeshAndColourAreOneDrawAndOverlapTheObjectsBehind) {
  // Three spheres of one mesh and material in a row, 29 pixels apart, the middle one nearer:
  // its band crosses its neighbours.
  const auto sphere = engine::MeshAsset::FromPrimitive(engine::MeshPrimitive::Sphere);
  const auto white = Unlit({1.0f, 1.0f, 1.0f, 1.0f});
  for (const Vec3 at : {Vec3(-0.9f, 0, 1.0f), Vec3(0.0f), Vec3(0.9f, 0, 1.0f)}) {
    engine::MeshRenderer& part = Part(runtime, nullptr, at);
    part.mesh = sphere;
    part.material = white;
    Banded(part, 3.0f);
  }
  const engine::Texture frame = DrawFrame();
  EXPECT_EQ(renderSystem->Stats().drawCalls, 2);  // the spheres, then their bands
  const struct {
    int dx;
    Rgba8 expected;
  } cases[] = {
      {18, kBand},   // the middle one's band over its neighbour
      {30, kBody},   // the neighbour itself
      {46, kBand},   // the neighbour's outer band
      {-46, kBand},  // and the other one's
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dx);
    EXPECT_TRUE(NearColour(frame.Pixel(kCentreX + c.dx, kCentreY), c.expected));
  }
  EXPECT_TRUE(NearColour(frame.Pixel(kCentreX, kCentreY + 26), kBackground));
}

}  // namespace
}  // namespace render_test
