#pragma once
// ClipCache: decoded clips (DecodeClipFile), one copy per clip and pitch step.
//
// SDL_mixer has no per-channel pitch, so the kit plays a pitch by resampling the
// clip once per step of kPitchStep and keeping the result: a random pitch range
// costs at most one copy of the clip per step it reaches. Decoding needs no
// audio device.

#include <filesystem>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/pcm_clip.h"

namespace engine {

class ClipCache {
 public:
  static constexpr double kPitchStep = 0.01;
  /// Pitches are clamped to this range: at or below 0 a clip would never end.
  static constexpr float kMinPitch = 0.1f;
  static constexpr float kMaxPitch = 4.0f;

  /// Where a clip's file is.
  using Locator = std::function<std::filesystem::path(const AudioClip&)>;

  /// locate: by default the clip's file as given.
  explicit ClipCache(Locator locate = {});

  /// The clip at `pitch` (clamped, rounded to a step; non-finite reads as 1).
  /// Null for a null clip and for one that cannot be decoded (logged once per clip).
  std::shared_ptr<const PcmClip> Get(const std::shared_ptr<AudioClip>& clip, float pitch);

  /// The step a pitch plays at, in units of kPitchStep (100 is the clip's own pitch).
  static int PitchStep(float pitch);

 private:
  struct Entry {
    std::shared_ptr<AudioClip> clip;  // keeps the key's address from being reused
    std::shared_ptr<const PcmClip> original;
    std::unordered_map<int, std::shared_ptr<const PcmClip>> pitched;
  };

  std::shared_ptr<const PcmClip> Decode(const AudioClip& clip) const;

  Locator locate_;
  std::unordered_map<const AudioClip*, Entry> entries_;
};

}  // namespace engine
