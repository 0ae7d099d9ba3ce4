/*
 * Checks how CameraSystem::ApplyFog pulls the far clips of the rig's cameras in to a world's fog
 * end, first by direct calls and then through OnLevelLoaded, which takes the world from the
 * level's build. The fixture gives the cameras a known far clip of 1000, so another value shows
 * that fog was applied. The crash camera loses its own lens there and serves as the one that must
 * stay untouched.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/sdk/remote_config_client.h"
#include "game/run/levels/level_base.h"
#include "game/run/worlds/world_data.h"
#include "tests/game/run/cameras/camera_rig_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using cameras_test::CameraRig;

std::shared_ptr<WorldData> World(bool useFog, float fogEnd) {
  auto world = std::make_shared<WorldData>();
  world->useFog = useFog;
  world->fogEnd = fogEnd;
  return world;
}

struct Fog : CameraRig {
  Fog() {
    system->CrashCam()->useLens = false;  // keeps the rendering camera's own lens
    for (const auto& camera : system->AllCams()) camera->lens.farClip = 1000.0f;
  }
  float Far(const engine::Ref<engine::VirtualCamera>& camera) const { return camera->lens.farClip; }
};

TEST_F(Fog, OnlyAFoggedWorldWithTheRemoteSwitchOnPullsInTheFarClips) {
  struct Case {
    bool worldFog;
    bool remoteFog;
    float far;
  };
  const Case cases[] = {{true, true, 240.0f}, {true, false, 1000.0f}, {false, true, 1000.0f}, {false, false, 1000.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "world fog " << c.worldFog << ", remote fog " << c.remoteFog);
    // The cases share one rig and ApplyFog does not restore a clip, so without this the 240 of the
    // first case would still stand in the second.
    for (const auto& camera : system->AllCams()) camera->lens.farClip = 1000.0f;
    system->ApplyFog(World(c.worldFog, 240.0f).get(), c.remoteFog);
    for (const auto& camera : system->AllCams()) {
      if (camera == system->crashCam) continue;
      EXPECT_FLOAT_EQ(Far(camera), c.far) << camera->Owner().Name();
    }
    EXPECT_FLOAT_EQ(Far(system->crashCam), 1000.0f) << "a camera without its own lens is left alone";
  }
}

// Only the first call has both a foggy world and the switch on. The other three each miss one
// condition, so 220 stays and 500 never shows.
TEST_F(Fog, AFarClipFromAnEarlierFoggedLevelStays) {
  system->ApplyFog(World(true, 220.0f).get(), true);
  system->ApplyFog(World(false, 500.0f).get(), true);
  system->ApplyFog(World(true, 500.0f).get(), false);
  system->ApplyFog(nullptr, true);
  EXPECT_FLOAT_EQ(Far(system->startCam), 220.0f);
  EXPECT_FLOAT_EQ(Far(system->shopCam), 220.0f);
}

// The two views are not in AllCams, so neither the fixture's reset nor ApplyFog reaches them.
TEST_F(Fog, TheFollowMixViewsKeepTheirAuthoredClip) {
  system->ApplyFog(World(true, 240.0f).get(), true);
  EXPECT_FLOAT_EQ(closeView->lens.farClip, 1000.0f);
}

// The world the level was built in gives the far clip.
struct LevelFog : Fog {
  // With the remote switch on, the world alone decides in these tests.
  LevelFog() { engine::RemoteConfigClient::Of(runtime).SetSourceValues({{"B_USE_FOG", true}}); }
  LevelBase& LevelIn(std::shared_ptr<WorldData> world) {
    engine::SceneObject& object = runtime.CreateObject("Level");
    object.SetActive(false);
    LevelBase& level = object.AddComponent<LevelBase>();
    level.SetBuild({.world = std::move(world)});
    return level;
  }
};

TEST_F(LevelFog, TheLevelsWorldGivesTheFarClip) {
  system->OnLevelLoaded(LevelIn(World(true, 210.0f)));
  EXPECT_FLOAT_EQ(Far(system->startCam), 210.0f);
  system->OnLevelLoaded(LevelIn(World(true, 290.0f)));
  EXPECT_FLOAT_EQ(Far(system->startCam), 290.0f);
  system->OnLevelLoaded(LevelIn(nullptr));
  EXPECT_FLOAT_EQ(Far(system->startCam), 290.0f) << "a level without a world changes nothing";
}

}  // namespace
