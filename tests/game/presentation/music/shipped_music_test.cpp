// The shipped music: the audio database the content generator writes, the main
// scene's manager starting it, and the level music of the remote music switch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/sdk/remote_config_client.h"
#include "game/presentation/music/music_manager.h"
#include "game/presentation/music/track_download.h"
#include "tests/game/presentation/music/music_fixture.h"
#include "tests/game/run/mode/main_scene_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using music_test::AudioDatabase;
using music_test::MusicManager;

class ShippedMusic : public run_mode_test::MainSceneTest {};

TEST_F(ShippedMusic, TheDatabaseHasAPlayableTrackPerPlacement) {
  engine::Resources& resources = engine::Resources::Of(runtime);
  const auto database = resources.Load<AudioDatabase>(AudioDatabase::RESOURCE);
  ASSERT_TRUE(database);
  EXPECT_FLOAT_EQ(database->TransitionTime(), 1.5f);
  EXPECT_EQ(database->DefaultMusicPlacement(), "Idle");
  for (const std::string& placement : music_test::PLACEMENTS) {
    const std::shared_ptr<engine::AudioClip> clip = database->GetAudioClipByPlacement(placement);
    ASSERT_TRUE(clip) << placement;
    EXPECT_EQ(Vesk::BackgroundMusicGenerator::CheckTrackFile(clip->FileIn(resources.ContentRoot() / "Resources")), "")
        << placement;
  }
}

TEST_F(ShippedMusic, EachSnapshotMakesItsOwnPlayerAudibleAndSilencesTheOther) {
  const auto database = engine::Resources::Of(runtime).Load<AudioDatabase>(AudioDatabase::RESOURCE);
  ASSERT_TRUE(database && database->MusicMixerGroup());
  const engine::AudioMixer& mixer = *database->MusicMixerGroup();
  for (const char* name : {MusicManager::MUSIC_1, MusicManager::MUSIC_2}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(mixer.FindGroup(name));
    const engine::AudioMixerSnapshot* snapshot = mixer.FindSnapshot(name);
    ASSERT_TRUE(snapshot);
    ASSERT_EQ(snapshot->volumes.size(), 2u);
    for (const engine::AudioSnapshotVolume& volume : snapshot->volumes) {
      if (volume.group == name) {
        EXPECT_GT(volume.volume, 0.0f);
      } else {
        EXPECT_EQ(volume.volume, 0.0f);
      }
    }
  }
}

TEST_F(ShippedMusic, TheMainSceneStartsTheIdleTrack) {
  RunUntilLoaded(Enter(1));
  const MusicManager* manager = MusicManager::Instance();
  ASSERT_TRUE(manager);
  EXPECT_TRUE(manager->IsReady());
  EXPECT_EQ(music_test::PlayingPlacement(*manager), "Idle");
  RunSeconds(2.0f);
  EXPECT_GT(engine::Audio::Of(runtime).MixerGroupVolume(manager->IsMusic1Active() ? MusicManager::MUSIC_1
                                                                                  : MusicManager::MUSIC_2),
            0.0f);
}

// The remote switch B_MUSIC plays the run mode's own level music through the
// audio kit, over the music manager's tracks: said once, at entry.
struct LevelMusicCase {
  const char* name;
  bool levelMusic;  // B_MUSIC
  int warnings;
};

class LevelMusicSwitch : public ShippedMusic, public testing::WithParamInterface<LevelMusicCase> {};

TEST_P(LevelMusicSwitch, OnWarnsOnceThatTwoMusicsPlay) {
  const LevelMusicCase& c = GetParam();
  engine::RemoteConfigClient::Of(runtime).SetSourceValues({{"B_MUSIC", c.levelMusic}});
  RunUntilLoaded(Enter(1));
  RunSeconds(1.0f);
  EXPECT_EQ(engine::Audio::Of(runtime).IsMusicPlaying(), c.levelMusic);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning, "are both on and play together"), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Remote, LevelMusicSwitch,
                         testing::Values(LevelMusicCase{"Off", false, 0}, LevelMusicCase{"On", true, 1}),
                         music_test::CaseName<LevelMusicCase>);

}  // namespace
