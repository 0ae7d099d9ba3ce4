#pragma once
// Music manager fixtures: an audio database as the content authors it (one
// short tone per placement, the two-player mixer) and a started manager.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "game/presentation/music/audio_database.h"
#include "game/presentation/music/music_manager.h"
#include "tests/engine/audio/wav_file.h"

namespace music_test {

using Vesk::BackgroundMusicGenerator::AudioDatabase;
using Vesk::BackgroundMusicGenerator::GeneratedTracksDatabase;
using Vesk::BackgroundMusicGenerator::MusicManager;

/// A parameterised case's test name: its `name` field.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

inline const std::vector<std::string> PLACEMENTS = {"Idle", "Gameplay", "Win_eol", "Lose_eol"};

/// Both groups start silent; each snapshot makes its own group full and the other silent.
inline std::shared_ptr<engine::AudioMixer> MusicMixer() {
  auto mixer = std::make_shared<engine::AudioMixer>();
  for (const char* name : {MusicManager::MUSIC_1, MusicManager::MUSIC_2}) mixer->groups.push_back({name, 0.0f});
  mixer->snapshots.push_back({MusicManager::MUSIC_1, {{MusicManager::MUSIC_1, 1.0f}, {MusicManager::MUSIC_2, 0.0f}}});
  mixer->snapshots.push_back({MusicManager::MUSIC_2, {{MusicManager::MUSIC_1, 0.0f}, {MusicManager::MUSIC_2, 1.0f}}});
  return mixer;
}

/// A track per placement, each a tone of its own pitch written into `folder`.
inline std::shared_ptr<AudioDatabase> MakeDatabase(const std::filesystem::path& folder,
                                                   const std::vector<std::string>& placements = PLACEMENTS) {
  auto database = std::make_shared<AudioDatabase>();
  database->generatedTracksDatabase = std::make_shared<GeneratedTracksDatabase>();
  database->musicMixer = MusicMixer();
  double frequency = 220.0;
  for (const std::string& placement : placements) {
    GeneratedTracksDatabase::Track track;
    track.Id = placement;
    track.MusicPlacement = placement;
    track.AudioClip = engine::AudioClip::FromFile(
        audio_test::WriteTone(folder / (placement + ".wav"), {.seconds = 0.5, .frequency = frequency}));
    database->generatedTracksDatabase->Database.push_back(track);
    frequency *= 1.25;
  }
  return database;
}

/// A manager on an object of its own, started (its creation step ran) with the database.
inline MusicManager& StartManager(engine::Runtime& runtime, std::shared_ptr<AudioDatabase> database,
                                  const std::filesystem::path& cacheFolder = {}) {
  engine::SceneObject& object = runtime.CreateObject("MusicManager");
  object.SetActive(false);
  MusicManager& manager = object.AddComponent<MusicManager>();
  manager.database = std::move(database);
  manager.cacheFolder = cacheFolder;
  object.SetActive(true);
  return manager;
}

/// The placement of the database track the manager plays now; "" for none (or a downloaded track).
inline std::string PlayingPlacement(const MusicManager& manager) {
  const std::shared_ptr<engine::AudioClip> clip = manager.CurrentClip();
  if (!clip || !manager.database) return "";
  for (const GeneratedTracksDatabase::Track& track : manager.database->generatedTracksDatabase->Database) {
    if (track.AudioClip == clip) return track.MusicPlacement;
  }
  return "";
}

}  // namespace music_test
