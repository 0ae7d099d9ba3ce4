/*
 * Keeps a clip's samples in whole stereo frames and makes copies at another pitch by linear
 * interpolation.
 */
#include "engine/audio/pcm_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/check.h"

namespace engine {

PcmClip::PcmClip(std::vector<std::int16_t> samples) : samples_(std::move(samples)) {
  // Frames() and Resampled count on whole frames: 7 samples are cut to 6.
  samples_.resize(samples_.size() - samples_.size() % kChannels);
}

PcmClip PcmClip::Resampled(double pitch) const {
  ENGINE_CHECK_OR_RETURN(std::isfinite(pitch) && pitch > 0.0, *this);
  const std::size_t frames = Frames();
  if (frames == 0) return {};
  const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(frames) / pitch));
  std::vector<std::int16_t> out(outFrames * kChannels);
  for (std::size_t i = 0; i < outFrames; ++i) {
    const double position = static_cast<double>(i) * pitch;
    // At pitch 1.5, 6 frames become 4, read at 0, 1.5, 3 and 4.5; the second is half of frame 1
    // and half of frame 2.
    const std::size_t left = std::min(static_cast<std::size_t>(position), frames - 1);
    // The last frame has no right neighbour and is blended with itself.
    const std::size_t right = left + 1 < frames ? left + 1 : left;
    const double t = position - static_cast<double>(left);
    for (int c = 0; c < kChannels; ++c) {
      const double a = samples_[left * kChannels + c];
      const double b = samples_[right * kChannels + c];
      out[i * kChannels + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * t));
    }
  }
  return PcmClip(std::move(out));
}

}  // namespace engine
