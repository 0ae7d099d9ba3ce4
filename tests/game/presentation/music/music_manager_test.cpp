// The music manager's players: the default track at start, cross-fades on a
// fixed clock, the play controls, and a manager without a usable database.

#include "game/presentation/music/music_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "tests/game/presentation/music/music_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using music_test::MusicManager;
using music_test::PlayingPlacement;

class MusicTest : public testing::Test {
 protected:
  MusicTest() { engine::AudioOutput::Of(runtime).silent = true; }

  /// Runs frames of a fixed 0.25 s.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / STEP + 0.5); ++i) runtime.Frame(STEP);
  }
  engine::AudioSource& Player(bool first) const {
    std::vector<engine::AudioSource*> sources;
    manager->Owner().GetComponents(sources);
    return *sources.at(first ? 0 : 1);
  }
  float Volume(const char* group) const { return audio().MixerGroupVolume(group); }
  engine::Audio& audio() const { return engine::Audio::Of(runtime); }

  static constexpr double STEP = 0.25;
  test_support::TempDir dir;
  mutable engine::Runtime runtime;
  MusicManager* manager = nullptr;
};

class StartedMusic : public MusicTest {
 protected:
  StartedMusic() { manager = &music_test::StartManager(runtime, music_test::MakeDatabase(dir.Path()), dir / "Music"); }
};

TEST_F(StartedMusic, BeginsWithTheDefaultPlacementFadingInOnTheFirstPlayer) {
  EXPECT_EQ(PlayingPlacement(*manager), "Idle");
  EXPECT_TRUE(manager->IsMusic1Active());
  EXPECT_TRUE(Player(true).IsPlaying());
  EXPECT_FALSE(manager->IsMusicPlaying()) << "only PlayMusic sets it";
  Run(1.5);
  EXPECT_FLOAT_EQ(Volume(MusicManager::MUSIC_1), 1.0f);
  EXPECT_FLOAT_EQ(Volume(MusicManager::MUSIC_2), 0.0f);
}

struct FadeCase {
  const char* name;
  std::optional<float> customTime;
  double after;          // seconds after the switch
  float incomingVolume;  // of the second player's group, the first one's is 1 minus it
};

class CrossFade : public StartedMusic, public testing::WithParamInterface<FadeCase> {};

TEST_P(CrossFade, MovesTheMixerToTheOtherPlayerOverTheTransitionTime) {
  const FadeCase& c = GetParam();
  Run(2.0);  // the start's fade-in is over
  manager->SwitchToTrack("Gameplay", c.customTime);
  Run(c.after);
  EXPECT_EQ(PlayingPlacement(*manager), "Gameplay");
  EXPECT_NEAR(Volume(MusicManager::MUSIC_2), c.incomingVolume, 1e-4);
  EXPECT_NEAR(Volume(MusicManager::MUSIC_1), 1.0f - c.incomingVolume, 1e-4);
  EXPECT_TRUE(Player(true).IsPlaying()) << "the player left behind keeps playing, silenced";
}

INSTANTIATE_TEST_SUITE_P(Times, CrossFade,
                         testing::Values(FadeCase{"CustomZeroSwitchesAtOnce", 0.0f, 0.0, 1.0f},
                                         FadeCase{"DefaultIsHalfwayAfterThreeQuarters", std::nullopt, 0.75, 0.5f},
                                         FadeCase{"DefaultIsDoneAfterOneAndAHalf", std::nullopt, 1.5, 1.0f},
                                         FadeCase{"CustomThreeIsHalfwayAfterOneAndAHalf", 3.0f, 1.5, 0.5f}),
                         music_test::CaseName<FadeCase>);

TEST_F(StartedMusic, TheSamePlacementAgainRestartsOnTheOtherPlayer) {
  Run(1.0);
  const engine::AudioHandle first = Player(true).Handle();
  manager->SwitchToTrack("Idle", 0.0f);
  EXPECT_FALSE(manager->IsMusic1Active());
  EXPECT_EQ(Player(false).clip, Player(true).clip);
  EXPECT_TRUE(Player(false).IsPlaying());
  EXPECT_EQ(Player(true).Handle(), first) << "the first player is not restarted";
  EXPECT_FLOAT_EQ(Volume(MusicManager::MUSIC_2), 1.0f);
}

TEST_F(StartedMusic, EachSwitchAlternatesThePlayers) {
  std::vector<bool> music1Active;
  for (const char* placement : {"Gameplay", "Win_eol", "Lose_eol"}) {
    manager->SwitchToTrack(placement);
    music1Active.push_back(manager->IsMusic1Active());
    EXPECT_EQ(PlayingPlacement(*manager), placement);
  }
  EXPECT_EQ(music1Active, (std::vector<bool>{false, true, false}));
}

TEST_F(StartedMusic, AnUnknownPlacementIsAnErrorAndTheMusicGoesOn) {
  test_support::ExpectErrorLog("[AudioDatabase]: No track has been found for placement Boss!");
  test_support::ExpectErrorLog("[MusicManager]: No track found for placement Boss");
  manager->SwitchToTrack("Boss");
  EXPECT_EQ(PlayingPlacement(*manager), "Idle");
  EXPECT_TRUE(manager->IsMusic1Active());
}

TEST_F(StartedMusic, PauseStopAndPlayDriveBothPlayers) {
  manager->SwitchToTrack("Gameplay");
  manager->PlayMusic();
  EXPECT_TRUE(manager->IsMusicPlaying());

  manager->PauseMusic();
  EXPECT_FALSE(manager->IsMusicPlaying());
  EXPECT_TRUE(Player(true).IsPaused());
  EXPECT_TRUE(Player(false).IsPaused());

  manager->PlayMusic();
  EXPECT_TRUE(Player(true).IsPlaying());
  EXPECT_TRUE(Player(false).IsPlaying());

  manager->StopMusic();
  EXPECT_FALSE(manager->IsMusicPlaying());
  EXPECT_FALSE(Player(true).IsPlaying());
  EXPECT_FALSE(Player(false).IsPlaying());

  manager->PlayMusic();
  EXPECT_TRUE(Player(false).IsPlaying()) << "a stopped player starts again";
}

TEST_F(StartedMusic, TheAudioKitsMuteSilencesThePlayers) {
  Run(2.0);
  ASSERT_GT(audio().Volume(Player(true).Handle()), 0.0f);
  audio().SetMuted(true);
  EXPECT_EQ(audio().Volume(Player(true).Handle()), 0.0f);
}

struct BrokenDatabaseCase {
  const char* name;
  bool noDatabase;            // none in the resources either
  bool mixerWithoutSnapshot;  // a database whose mixer lacks "Music.2"
  const char* error;
};

class WithoutUsableDatabase : public MusicTest, public testing::WithParamInterface<BrokenDatabaseCase> {};

TEST_P(WithoutUsableDatabase, TheManagerLogsAnErrorAndStaysSilent) {
  const BrokenDatabaseCase& c = GetParam();
  std::shared_ptr<music_test::AudioDatabase> database;
  if (c.noDatabase) {
    engine::Resources::Of(runtime).SetContentRoot(dir.Path());  // holds no Resources/Database.Audio.json
    test_support::ExpectErrorLog("Database.Audio");
  } else {
    database = music_test::MakeDatabase(dir.Path());
    if (c.mixerWithoutSnapshot) database->musicMixer->snapshots.pop_back();
  }
  test_support::ExpectErrorLog(c.error);
  manager = &music_test::StartManager(runtime, database, dir / "Music");

  EXPECT_FALSE(manager->IsReady());
  manager->SwitchToTrack("Gameplay");
  manager->LoadFromURL("https://127.0.0.1:1/song.ogg");
  EXPECT_EQ(manager->CurrentClip(), nullptr);
  EXPECT_FALSE(manager->IsLoading());
}

INSTANTIATE_TEST_SUITE_P(Databases, WithoutUsableDatabase,
                         testing::Values(BrokenDatabaseCase{"Missing", true, false,
                                                            "[MusicManager]: No audio database \"Database.Audio\""},
                                         BrokenDatabaseCase{"MixerWithoutSnapshot", false, true,
                                                            "The music mixer has no group and snapshot \"Music.2\""}),
                         music_test::CaseName<BrokenDatabaseCase>);

}  // namespace
