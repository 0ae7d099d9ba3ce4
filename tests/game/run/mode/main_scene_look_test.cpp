// How the run is lit: the main scene's sun reaches the track floor's top from
// above, and each world's fog fades into its sky's horizon.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/splines/spline_mesh.h"
#include "game/run/levels/level_base.h"
#include "game/run/segments/segment.h"
#include "game/run/worlds/world_data.h"
#include "tests/game/run/mode/main_scene_fixture.h"
#include "tests/support/case_names.h"

namespace {

using run_mode_test::MainSceneTest;

class MainSceneLook : public MainSceneTest {};
class MainSceneLookAtLevel : public MainSceneTest, public testing::WithParamInterface<int> {};

// Faces are front faces where (b - a) x (c - a) points out; an upward front face
// must carry upward normals, or it is shaded as if it faced the ground.
TEST_P(MainSceneLookAtLevel, TheSunLightsTheTopOfEveryTrackFloor) {
  LevelMode& mode = Enter(GetParam());
  RunUntilLoaded(mode);
  const auto lights = runtime.FindAll<engine::Light>();
  ASSERT_FALSE(lights.empty()) << "a scene without a light is shaded by the ambient colour alone";
  const engine::Vec3 towardSun = -lights.front()->Direction();
  EXPECT_GT(towardSun.y, 0.5f) << "the sun stands high over the track";

  ASSERT_NE(mode.Level(), nullptr);
  int upwardFaces = 0;
  for (Segment* segment : mode.Level()->Segments()) {
    ASSERT_TRUE(segment->floor) << segment->Owner().Name();
    const engine::SplineMesh& floor = *segment->floor;
    const engine::MeshData& mesh = floor.Mesh();
    ASSERT_EQ(mesh.normals.size(), mesh.vertices.size()) << segment->Owner().Name();
    const engine::Mat4 toWorld = floor.GetTransform().LocalToWorld();
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      const engine::Vec3 a = engine::Vec3(toWorld * engine::Vec4(mesh.vertices[mesh.indices[t]], 1.0f));
      const engine::Vec3 b = engine::Vec3(toWorld * engine::Vec4(mesh.vertices[mesh.indices[t + 1]], 1.0f));
      const engine::Vec3 c = engine::Vec3(toWorld * engine::Vec4(mesh.vertices[mesh.indices[t + 2]], 1.0f));
      const engine::Vec3 face = glm::normalize(glm::cross(b - a, c - a));
      if (face.y < 0.9f) continue;
      ++upwardFaces;
      for (int k = 0; k < 3; ++k) {
        const engine::Vec3 normal =
            glm::normalize(engine::Vec3(toWorld * engine::Vec4(mesh.normals[mesh.indices[t + k]], 0.0f)));
        ASSERT_GT(glm::dot(normal, face), 0.9f) << segment->Owner().Name() << ", triangle " << t / 3;
        ASSERT_GT(glm::dot(normal, towardSun), 0.5f) << segment->Owner().Name() << ", triangle " << t / 3;
      }
    }
  }
  EXPECT_GT(upwardFaces, 0) << "the floors have a top to run on";
}

// The first level and a later one built from other segments.
INSTANTIATE_TEST_SUITE_P(Levels, MainSceneLookAtLevel, testing::Values(1, 6), test_support::PrintedName());

TEST_F(MainSceneLook, EveryWorldsFogIsItsSkysHorizon) {
  for (const char* path : {"Worlds/Meadow/World", "Worlds/Desert/World", "Worlds/Snow/World", "Worlds/Bonus/World"}) {
    SCOPED_TRACE(path);
    const std::shared_ptr<WorldData> world = engine::Resources::Of(runtime).Load<WorldData>(path);
    ASSERT_NE(world, nullptr);
    const auto sky = std::dynamic_pointer_cast<engine::SkyMaterial>(world->skybox);
    ASSERT_NE(sky, nullptr);
    EXPECT_TRUE(world->useFog);
    for (int channel = 0; channel < 3; ++channel) {
      EXPECT_FLOAT_EQ(world->fogColor[channel], sky->horizonColor[channel]) << "channel " << channel;
    }
  }
}

}  // namespace
