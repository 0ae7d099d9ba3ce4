// VoiceChannels that sound nowhere: each keeps the frames left of its clip and
// counts them down by the real time that goes by, at the device's sample rate.

#include <cmath>
#include <vector>

#include "engine/audio/voice_channels.h"

namespace engine {
namespace {

class SilentChannels final : public VoiceChannels {
 public:
  explicit SilentChannels(int count) : channels_(static_cast<std::size_t>(count)) {}

  bool Play(int channel, const PcmClip& clip, std::size_t offsetFrames, bool loop) override {
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    c = {};
    c.length = static_cast<double>(clip.Frames() - offsetFrames);
    c.left = c.length;
    c.loop = loop && c.length > 0.0;
    c.playing = c.length > 0.0;
    return true;
  }
  void Halt(int channel) override { channels_[static_cast<std::size_t>(channel)] = {}; }
  void SetPaused(int channel, bool paused) override { channels_[static_cast<std::size_t>(channel)].paused = paused; }
  bool IsPlaying(int channel) const override { return channels_[static_cast<std::size_t>(channel)].playing; }
  void SetVolume(int /*channel*/, float /*volume*/) override {}
  void Advance(float realSeconds) override {
    const double frames = static_cast<double>(realSeconds) * PcmClip::kSampleRate;
    for (Channel& c : channels_) {
      if (!c.playing || c.paused) continue;
      c.left -= frames;
      if (c.left > 0.0) continue;
      if (c.loop) {
        c.left = c.length + std::fmod(c.left, c.length);  // in (0, length]
      } else {
        c.playing = false;
      }
    }
  }

 private:
  struct Channel {
    double length = 0.0;  // frames from where the clip started
    double left = 0.0;    // frames still to play
    bool loop = false;
    bool paused = false;
    bool playing = false;
  };

  std::vector<Channel> channels_;
};

}  // namespace

std::unique_ptr<VoiceChannels> MakeSilentChannels(int count) { return std::make_unique<SilentChannels>(count); }

}  // namespace engine
