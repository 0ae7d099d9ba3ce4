/*
 * Writes audio assets as JSON into a temporary content folder, loads them and hands them to a
 * running audio kit. The first test follows the whole path from a wave file through clip, item
 * table and mixer to a playing voice whose volume can be read back. The second shows that a volume
 * outside its range is reported while the rest of the table still loads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/audio/register_audio_types.h"
#include "tests/engine/audio/audio_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using engine::AudioLoopMode;

struct AudioContent : audio_test::AudioFixture {
  AudioContent() {
    // Needed before any load, since the files name their types as text.
    engine::RegisterAudioTypes();
    Start();
    resources = &engine::Resources::Of(Runtime());
    resources->SetContentRoot(Path("content"));
  }
  // Takes a path below Resources and creates the folders on the way.
  void Write(const std::string& file, const std::string& text) {
    const auto path = Path("content/Resources") / file;
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and complete before a load reads it.
    std::ofstream(path) << text;
  }
  engine::Resources* resources = nullptr;
};

TEST_F(AudioContent, ItemTablesAndMixersLoadAndPlay) {
  std::filesystem::create_directories(Path("content/Resources/Sounds"));
  audio_test::WriteTone(Path("content/Resources/Sounds/coin.wav"), {.seconds = 0.5});
  Write("Sounds/coin.json", R"({"asset": "AudioClip", "fields": {"file": "coin.wav"}})");
  Write("Sounds/Sfx.json", R"({"asset": "AudioItemTable", "fields": {
    "category": "sfx",
    "items": [{"name": "coin", "loopMode": "LoopClip",
               "subItems": [{"clip": {"asset": "Sounds/coin"}, "volume": 0.5, "randomPitch": 0.1}]},
              {"name": "tax", "loopMode": 4, "subItems": []}]}})");
  Write("Audio/Mixer.json", R"({"asset": "AudioMixer", "fields": {
    "groups": [{"name": "Music.1", "volume": 1}, {"name": "Music.2", "volume": 0}],
    "snapshots": [{"name": "Music.2", "volumes": [{"group": "Music.1", "volume": 0}, {"group": "Music.2", "volume": 1}]}]}})");

  const auto table = resources->Load<engine::AudioItemTable>("Sounds/Sfx");
  const auto mixer = resources->Load<engine::AudioMixer>("Audio/Mixer");
  ASSERT_TRUE(table);
  ASSERT_TRUE(mixer);
  ASSERT_EQ(table->items.size(), 2u);
  EXPECT_EQ(table->items[0].loopMode, AudioLoopMode::LoopClip);
  // The file gives loopMode as 4 here and by name in the item above; both forms must work.
  EXPECT_EQ(table->items[1].loopMode, AudioLoopMode::PlaySequenceAndLoopLast) << "stored as its number";
  ASSERT_TRUE(table->items[0].subItems[0].clip);

  engine::Audio& audio = Kit();
  audio.AddTable(*table);
  audio.AddMixer(*mixer);
  const engine::AudioHandle coin = audio.Play("coin");
  ASSERT_TRUE(coin) << "the clip's file is found beside its asset";
  Runtime().Frame(0.1);
  EXPECT_FLOAT_EQ(audio.Volume(coin), 0.5f);
  // With a time of 0 the snapshot applies at once, so the group's volume is read without running
  // another frame.
  EXPECT_TRUE(audio.TransitionToSnapshot("Music.2", 0.0f));
  EXPECT_FLOAT_EQ(audio.MixerGroupVolume("Music.2"), 1.0f);
}

TEST_F(AudioContent, OutOfRangeVolumesAreContentErrors) {
  Write("Sounds/Loud.json", R"({"asset": "AudioItemTable", "fields": {
    "category": "sfx", "items": [{"name": "boom", "subItems": [{"volume": 3}]}]}})");
  test_support::ExpectErrorLog("volume");
  const auto table = resources->Load<engine::AudioItemTable>("Sounds/Loud");
  // The table survives its bad volume of 3.
  ASSERT_TRUE(table);
  EXPECT_FLOAT_EQ(table->items[0].subItems[0].volume, 1.0f) << "the default stands";
}

}  // namespace
