/*
 * Answers placement lookups for local clips and for web addresses, each with a linear scan in
 * stored order. When several entries share a placement, their order decides which one is used.
 */
#include "game/presentation/music/audio_database.h"

#include "engine/core/log.h"

namespace Vesk::BackgroundMusicGenerator {

void AudioDatabase::RemoteTracks::Describe(engine::TypeBuilder<RemoteTracks>& t) {
  t.Field<&RemoteTracks::placement>("placement");
  t.Field<&RemoteTracks::url>("url");
}

void AudioDatabase::Describe(engine::TypeBuilder<AudioDatabase>& t) {
  t.Field<&AudioDatabase::generatedTracksDatabase>("generatedTracksDatabase");
  t.Field<&AudioDatabase::musicMixer>("musicMixer");
  t.Field<&AudioDatabase::transitionTime>("transitionTime").Range(0.0f, 30.0f);
  t.Field<&AudioDatabase::defaultMusicPlacement>("defaultMusicPlacement");
  t.Field<&AudioDatabase::loadTracksFromURL>("loadTracksFromURL");
  t.Field<&AudioDatabase::trackUrls>("trackUrls");
}

std::shared_ptr<engine::AudioClip> AudioDatabase::GetAudioClipByPlacement(const std::string& placement) const {
  // A missing or empty track list gets its own message, which tells it apart from a placement that
  // matches nothing.
  if (!generatedTracksDatabase || generatedTracksDatabase->Database.empty()) {
    engine::Log::Error("[AudioDatabase]: No track has been loaded!!!");
    return nullptr;
  }
  for (const GeneratedTracksDatabase::Track& track : generatedTracksDatabase->Database) {
    // The first match ends the search even if its clip is null, and then no error is logged.
    if (track.MusicPlacement == placement) return track.AudioClip;
  }
  engine::Log::Error("[AudioDatabase]: No track has been found for placement {}!", placement);
  return nullptr;
}

std::optional<std::string> AudioDatabase::GetRemoteTrackURLByPlacement(const std::string& placement) const {
  for (const RemoteTracks& track : trackUrls) {
    // Returns a copy of the address. An entry with an empty url still yields a value; nullopt
    // means that no entry matched.
    if (track.placement == placement) return track.url;
  }
  engine::Log::Error("[AudioDatabase]: No track has been found for placement {}", placement);
  return std::nullopt;
}

}  // namespace Vesk::BackgroundMusicGenerator
