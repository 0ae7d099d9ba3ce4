/*
 * Plays background music by placement name. OnAwake hands the track table to the audio kit, and
 * SwitchToTrack checks the name against the same table before asking the kit to play it.
 * LoadFromURL ends in SwitchToTrack as well.
 */
#include "game/presentation/music/music_manager.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/log.h"

namespace Vesk::BackgroundMusicGenerator {

void MusicManager::Describe(engine::TypeBuilder<MusicManager>& t) {
  t.Field<&MusicManager::tracks>("tracks");
  t.Field<&MusicManager::transitionTime>("transitionTime").Range(0.0f, 30.0f);
}

void MusicManager::OnAwake() {
  if (tracks) engine::Audio::Of(GetRuntime()).AddTable(*tracks);
}

// The match is exact, including case; with no table every placement is unknown.
bool MusicManager::HasTrack(const std::string& placement) const {
  return tracks && std::any_of(tracks->items.begin(), tracks->items.end(),
                               [&placement](const engine::AudioItem& item) { return item.name == placement; });
}

void MusicManager::SwitchToTrack(const std::string& placement, std::optional<float> customTransitionTime) {
  // Checked before currentPlacement is written, so a failed switch keeps the earlier placement.
  if (!HasTrack(placement)) {
    engine::Log::Error("{}No track found for placement {}", TAG, placement);
    return;
  }
  currentPlacement = placement;
  engine::MusicOptions options;
  // value_or tests presence, not value: an explicit 0 is used as 0 and does not fall back to
  // transitionTime.
  options.fadeSeconds = customTransitionTime.value_or(transitionTime);
  engine::Audio::Of(GetRuntime()).PlayMusic(placement, options);
}

void MusicManager::LoadFromURL(const std::string& url, const std::string& fallbackPlacement) {
  engine::Log::Info("{}Tracks from addresses are not fetched ({}); playing the built-in track of {}", TAG, url,
                    fallbackPlacement);
  SwitchToTrack(fallbackPlacement);
}

}  // namespace Vesk::BackgroundMusicGenerator
