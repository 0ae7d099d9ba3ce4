#pragma once
// MusicManager: the background music, one looping track at a time chosen by a
// placement name ("Idle", "Gameplay", "Win_eol", "Lose_eol"), cross-faded
// through the audio kit's music.
//
// The built-in tracks are the items of `tracks`, each named like its placement;
// they join the audio kit when the manager starts. Tracks from web addresses
// are not fetched: LoadFromURL logs the address and plays the built-in track of
// the placement it stands for.

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_item_table.h"
#include "engine/scene/reflection.h"
#include "game/framework/core/singleton.h"

namespace Vesk::BackgroundMusicGenerator {

class MusicManager final : public PelkoBase::Singleton<MusicManager> {
 public:
  static constexpr const char* TAG = "[MusicManager]: ";

  static void Describe(engine::TypeBuilder<MusicManager>& t);

  /// Cross-fades to the built-in track of the placement over customTransitionTime
  /// seconds when given, else transitionTime. Unknown placement: an error line,
  /// the music goes on.
  void SwitchToTrack(const std::string& placement, std::optional<float> customTransitionTime = std::nullopt);
  /// Logs that the address is not fetched, then SwitchToTrack(fallbackPlacement).
  void LoadFromURL(const std::string& url, const std::string& fallbackPlacement);

  /// The placement last switched to; "" before the first switch.
  const std::string& CurrentPlacement() const { return currentPlacement; }
  float TransitionTime() const { return transitionTime; }

  std::shared_ptr<engine::AudioItemTable> tracks;
  float transitionTime = 1.5f;

 protected:
  void OnAwake() override;

 private:
  bool HasTrack(const std::string& placement) const;

  std::string currentPlacement;
};

}  // namespace Vesk::BackgroundMusicGenerator
