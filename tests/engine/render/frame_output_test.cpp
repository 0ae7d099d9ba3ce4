// What reaches the window: the scene drawn straight into it at render scale 1,
// through a scaled target otherwise, and the per-draw state the renderer keeps
// (uniform slots, streamed geometry).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/render/gl_program.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_asset.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_environment.h"
#include "engine/render/render_settings.h"
#include "tests/engine/render/gl_window_fixture.h"

namespace render_test {
namespace {

using engine::Color;
using engine::Vec3;

// Adds a camera, a light and a plain sky to the window fixture, so that each test only has to add
// what it is about.
class FrameOutputTest : public GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    // A skip in the base SetUp returns from that function alone, so it has to be checked here
    // before building a scene for a window that does not exist.
    if (IsSkipped()) return;
    engine::SceneObject& eye = runtime.CreateObject("Camera");
    eye.GetTransform().SetPosition({0.0f, 1.0f, -2.0f});
    eye.GetTransform().LookAt({0.0f, 0.0f, 5.0f});
    eye.AddComponent<engine::Camera>();
    runtime.CreateObject("Sun").AddComponent<engine::Light>();
    auto sky = std::make_shared<engine::Material>();
    sky->color = {0.2f, 0.4f, 0.6f, 1.0f};
    engine::RenderEnvironment::Of(runtime).sky = sky;
  }

  void AddBox(Vec3 position, Color color, Vec3 euler) {
    engine::SceneObject& object = runtime.CreateObject("Box");
    object.GetTransform().SetLocalPose(position, engine::EulerDegrees(euler));
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = engine::MeshAsset::FromPrimitive(engine::MeshPrimitive::Box);
    // Each box gets a material of its own; a shared one would give all boxes the last colour set.
    renderer.material = std::make_shared<engine::Material>();
    renderer.material->color = color;
  }

  engine::Texture DrawAtScale(float scale) {
    // The scale stays in the pipeline settings until the next call changes it, so later frames of
    // the same test use it too.
    engine::RenderSettings::Of(runtime).CurrentPipeline()->renderScale = scale;
    return DrawFrame();
  }
};

// A pixel whose neighbours all have its colour: away from every edge, where
// sampling a larger image down must give the same colour.
bool Flat(const engine::Texture& frame, int x, int y) {
  // Looks at the 5 by 5 block around the pixel, so callers must stay at least 2 pixels away from
  // the image border.
  const engine::Rgba8 centre = frame.Pixel(x, y);
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      if (!NearColour(frame.Pixel(x + dx, y + dy), centre, 2)) return false;
    }
  }
  return true;
}

TEST_F(FrameOutputTest, OnlyAScaledSceneIsCopiedOntoTheWindow) {
  AddBox({0.0f, 0.0f, 5.0f}, {1.0f, 0.2f, 0.1f, 1.0f}, {0.0f, 30.0f, 0.0f});
  const struct {
    float scale;
    int copies;
  } cases[] = {{1.0f, 0}, {0.5f, 1}, {2.0f, 1}};
  for (const auto& c : cases) {
    DrawAtScale(c.scale);
    EXPECT_EQ(renderSystem->Stats().frameCopies, c.copies) << "render scale " << c.scale;
  }
}

TEST_F(FrameOutputTest, TheDirectFrameMatchesTheOneDrawnThroughAScaledTarget) {
  AddBox({-0.8f, 0.0f, 5.0f}, {1.0f, 0.2f, 0.1f, 1.0f}, {0.0f, 30.0f, 0.0f});
  AddBox({0.9f, 0.5f, 6.0f}, {0.1f, 0.8f, 0.3f, 1.0f}, {20.0f, -15.0f, 0.0f});
  const engine::Texture direct = DrawAtScale(1.0f);
  const engine::Texture scaled = DrawAtScale(2.0f);
  // The captured image has the window's size at either scale, which is what allows comparing pixel
  // by pixel.
  ASSERT_EQ(scaled.Width(), direct.Width());
  ASSERT_EQ(scaled.Height(), direct.Height());
  int compared = 0;
  // Starts and ends 2 pixels in for the reach of Flat, and samples every third pixel both ways,
  // about one in nine.
  for (int y = 2; y < direct.Height() - 2; y += 3) {
    for (int x = 2; x < direct.Width() - 2; x += 3) {
      if (!Flat(direct, x, y)) continue;
      ++compared;
      ASSERT_TRUE(NearColour(scaled.Pixel(x, y), direct.Pixel(x, y), 4)) << "at " << x << ", " << y;
    }
  }
  // Without this the test would also pass if no pixel had been flat enough to compare. Dividing by
  // 9 gives the number of samples, and by 2 asks for more than half of them.
  EXPECT_GT(compared, direct.Width() * direct.Height() / 9 / 2);  // most of the image is flat
}

TEST_F(FrameOutputTest, AParticleEffectWithNothingEmittedStreamsNothing) {
  engine::SceneObject& object = runtime.CreateObject("Effect");
  object.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
  auto& effect = object.AddComponent<engine::ParticleSystem>();
  effect.emissionRate = 0.0f;
  // Lifetimes of 10 s make sure the three emitted particles are still alive when the frame is
  // drawn. Each one streams a quad, so 3 * 4 = 12 vertices.
  effect.startLifetime = {10.0f, 10.0f};
  DrawFrame();  // the first frame uploads the built-in textures
  DrawFrame();
  ASSERT_TRUE(effect.IsPlaying());
  EXPECT_EQ(renderSystem->Stats().streamedVertices, 0);
  EXPECT_EQ(renderSystem->Stats().uploads, 0);
  effect.Emit(3);
  DrawFrame();
  EXPECT_EQ(renderSystem->Stats().streamedVertices, 3 * 4);
}

// Uniforms read back from the program: a slot must land on its own name, also
// after a rebuild that lays the uniforms out differently.
TEST_F(FrameOutputTest, UniformSlotsFollowTheirNamesThroughARebuild) {
  constexpr const char* kVertex = "#version 330 core\nvoid main() { gl_Position = vec4(0.0); }\n";
  constexpr const char* kFirst =
      "#version 330 core\nuniform float uA; uniform float uB; out vec4 o;\nvoid main() { o = vec4(uA, uB, 0, 1); }\n";
  // The array in front and the swapped order of uA and uB invite different locations. Using
  // uPad[5] keeps the array from being dropped as unused.
  constexpr const char* kSecond =
      "#version 330 core\nuniform vec4 uPad[6]; uniform float uB; uniform float uA; out vec4 o;\n"
      "void main() { o = uPad[5] + vec4(uB, uA, 0, 1); }\n";
  engine::GlProgram program("probe", kVertex, kFirst);
  ASSERT_TRUE(program.Valid());
  // These handles are taken once, before the rebuild, and used again after it; they must still
  // reach the uniforms of the same names.
  const engine::GlProgram::Uniform a = program.Find("uA"), b = program.Find("uB"), none = program.Find("uMissing");
  EXPECT_EQ(program.Find("uA").slot, a.slot);
  const auto read = [&program](const char* name) {
    // A value that is never set below, so a read that fails is not mistaken for a match.
    float value = -1.0f;
    glGetUniformfv(program.Handle(), glGetUniformLocation(program.Handle(), name), &value);
    return value;
  };
  for (const char* fragment : {kFirst, kSecond}) {
    // The first pass uses the program as constructed; only the second rebuilds it.
    if (fragment != kFirst) {
      ASSERT_TRUE(program.Rebuild(kVertex, fragment));
    }
    program.Use();
    program.Set(a, 0.25f);
    program.Set(b, 0.75f);
    // Setting a name the program lacks must do nothing, and the check below sees that it raises no
    // GL error.
    program.Set(none, 1.0f);
    EXPECT_FLOAT_EQ(read("uA"), 0.25f);
    EXPECT_FLOAT_EQ(read("uB"), 0.75f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
  glUseProgram(0);
}

}  // namespace
}  // namespace render_test
