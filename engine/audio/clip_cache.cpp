/*
 * Decodes a clip on its first request and resamples it on the first request for each pitch step;
 * later requests share those copies, kept as long as the cache lives.
 */
#include "engine/audio/clip_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/clip_decoder.h"
#include "engine/core/log.h"

namespace engine {

ClipCache::ClipCache(Locator locate) : locate_(std::move(locate)) {}

std::shared_ptr<const PcmClip> ClipCache::Decode(const AudioClip& clip) const {
  const std::string file = locate_ ? locate_(clip).string() : clip.file;
  std::string error;
  std::shared_ptr<const PcmClip> decoded = DecodeClipFile(file, error);
  if (!decoded) Log::Error("Audio: cannot load clip \"{}\": {}", file, error);
  return decoded;
}

int ClipCache::PitchStep(float pitch) {
  // NaN would pass through clamp unchanged, and lround has no defined result for it.
  if (!std::isfinite(pitch)) pitch = 1.0f;
  pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
  return static_cast<int>(std::lround(pitch / kPitchStep));
}

std::shared_ptr<const PcmClip> ClipCache::Get(const std::shared_ptr<AudioClip>& clip, float pitch) {
  if (!clip) return nullptr;
  // A failed decode leaves its entry with a null original, so the file is not tried or logged
  // again.
  auto [it, added] = entries_.try_emplace(clip.get());
  Entry& entry = it->second;
  if (added) {
    entry.clip = clip;
    entry.original = Decode(*clip);
  }
  if (!entry.original) return nullptr;
  const int step = PitchStep(pitch);
  if (step == PitchStep(1.0f)) return entry.original;
  std::shared_ptr<const PcmClip>& pitched = entry.pitched[step];
  // Resamples at the step's pitch, not the requested one: 1.257 becomes step 126 and plays at
  // 1.26.
  if (!pitched) pitched = std::make_shared<const PcmClip>(entry.original->Resampled(step * kPitchStep));
  return pitched;
}

}  // namespace engine
