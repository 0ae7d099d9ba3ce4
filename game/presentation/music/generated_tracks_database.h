#pragma once
// GeneratedTracksDatabase: the pre-made music tracks, each tagged with the
// placement it plays for ("Idle", "Gameplay", "Win_eol", "Lose_eol").

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

namespace Vesk::BackgroundMusicGenerator {

class GeneratedTracksDatabase final : public engine::Asset {
 public:
  struct Track {
    static void Describe(engine::TypeBuilder<Track>& t);

    std::string Id;      // kept with the track, not read by the game
    std::string Prompt;  // kept with the track, not read by the game
    std::shared_ptr<engine::AudioClip> AudioClip;
    std::string MusicPlacement;
    std::string GeneratedDate;  // ISO 8601 date-time, not read by the game
  };

  static void Describe(engine::TypeBuilder<GeneratedTracksDatabase>& t);

  std::vector<Track> Database;
};

}  // namespace Vesk::BackgroundMusicGenerator
