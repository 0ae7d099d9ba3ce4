/*
 * Checks that the music manager registers its tracks with the audio system and switches between
 * them by placement name. A request it cannot meet leaves music playing: an unknown placement
 * keeps the current one, and an address falls back to the built-in track of the given placement.
 */
#include "game/presentation/music/music_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio.h"
#include "engine/scene/runtime.h"
#include "tests/support/log_capture.h"

namespace {

using Vesk::BackgroundMusicGenerator::MusicManager;

class MusicManagerTest : public testing::Test {
 protected:
  MusicManagerTest() {
    auto tracks = std::make_shared<engine::AudioItemTable>();
    for (const char* placement : {"Idle", "Gameplay"}) {
      engine::AudioItem item;
      item.name = placement;
      tracks->items.push_back(item);
    }
    engine::SceneObject& object = runtime.CreateObject("MusicManager");
    // The object stays off until the tracks are assigned, so the manager finds them when it is
    // switched on.
    object.SetActive(false);
    manager = &object.AddComponent<MusicManager>();
    manager->tracks = tracks;
    object.SetActive(true);
  }

  engine::Runtime runtime;
  MusicManager* manager = nullptr;
};

TEST_F(MusicManagerTest, ItsTracksJoinTheAudioKit) {
  EXPECT_NE(engine::Audio::Of(runtime).FindItem("Gameplay"), nullptr);
}

TEST_F(MusicManagerTest, AnUnknownPlacementIsAnErrorAndTheMusicGoesOn) {
  manager->SwitchToTrack("Idle");
  test_support::ExpectErrorLog("[MusicManager]: No track found for placement Win_eol");
  manager->SwitchToTrack("Win_eol");
  EXPECT_EQ(manager->CurrentPlacement(), "Idle");
}

TEST_F(MusicManagerTest, AnAddressIsNotFetchedAndTheBuiltInTrackPlays) {
  manager->LoadFromURL("file:///music/run.mp3", "Gameplay");
  // The placement still changes although the address is only logged.
  EXPECT_EQ(manager->CurrentPlacement(), "Gameplay");
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Info, "not fetched (file:///music/run.mp3)"));
}

}  // namespace
