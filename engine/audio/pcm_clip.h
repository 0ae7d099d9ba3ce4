#pragma once
// PcmClip: a decoded sound in the one format the audio device is opened with:
// interleaved signed 16-bit stereo at 44.1 kHz. The kit decodes every clip to
// it once, so sounds can be resampled and sliced without asking the mixer.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class PcmClip {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;
  static constexpr std::size_t kBytesPerFrame = kChannels * sizeof(std::int16_t);

  PcmClip() = default;
  /// samples: interleaved stereo; a trailing half frame is dropped.
  explicit PcmClip(std::vector<std::int16_t> samples);

  std::size_t Frames() const { return samples_.size() / kChannels; }
  double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
  const std::int16_t* Data() const { return samples_.data(); }
  const std::vector<std::int16_t>& Samples() const { return samples_; }

  /// The clip played `pitch` times as fast (and as high): Frames() / pitch
  /// frames, linearly interpolated. pitch must be finite and > 0 (a failed
  /// check, which gives the clip unchanged).
  PcmClip Resampled(double pitch) const;

 private:
  std::vector<std::int16_t> samples_;
};

}  // namespace engine
