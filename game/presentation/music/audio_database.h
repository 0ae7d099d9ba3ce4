#pragma once
// AudioDatabase: what the music manager plays, loaded by name from the
// resources as "Database.Audio": the tracks, the mixer whose groups and
// snapshots "Music.1" and "Music.2" cross-fade the manager's two players, the
// default fade time and placement, and web addresses of tracks by placement.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "game/presentation/music/generated_tracks_database.h"

namespace Vesk::BackgroundMusicGenerator {

class AudioDatabase final : public engine::Asset {
 public:
  static constexpr const char* RESOURCE = "Database.Audio";

  struct RemoteTracks {
    static void Describe(engine::TypeBuilder<RemoteTracks>& t);

    std::string placement;
    std::string url;
  };

  static void Describe(engine::TypeBuilder<AudioDatabase>& t);

  /// The clip of the first track of the placement (exact match); none, with an
  /// error line, when there are no tracks or none of that placement.
  std::shared_ptr<engine::AudioClip> GetAudioClipByPlacement(const std::string& placement) const;
  /// The address of the first remote track of the placement; none, with an error line, when there is none.
  std::optional<std::string> GetRemoteTrackURLByPlacement(const std::string& placement) const;

  const std::shared_ptr<engine::AudioMixer>& MusicMixerGroup() const { return musicMixer; }
  float TransitionTime() const { return transitionTime; }
  const std::string& DefaultMusicPlacement() const { return defaultMusicPlacement; }

  std::shared_ptr<GeneratedTracksDatabase> generatedTracksDatabase;
  std::shared_ptr<engine::AudioMixer> musicMixer;
  float transitionTime = 1.5f;
  std::string defaultMusicPlacement = "Idle";
  bool loadTracksFromURL = false;  // kept with the database, not read by the game
  std::vector<RemoteTracks> trackUrls;
};

}  // namespace Vesk::BackgroundMusicGenerator
