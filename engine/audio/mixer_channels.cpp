// VoiceChannels on SDL_mixer. The mixer's channels belong to the process, not
// to a runtime: each set takes a block of its own (the mixer grows to hold
// every live block) and gives it back when it goes away, so runtimes that live
// side by side never play on, stop or wait for each other's channels.

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "engine/audio/voice_channels.h"

namespace engine {
namespace {

// Which channel blocks the live sets hold, process-wide.
std::mutex blocksMutex;
std::vector<bool> blocksTaken;

int TakeBlock() {
  const std::lock_guard lock(blocksMutex);
  const auto free = std::find(blocksTaken.begin(), blocksTaken.end(), false);
  const auto block = static_cast<int>(free - blocksTaken.begin());
  if (free == blocksTaken.end()) {
    blocksTaken.push_back(true);
  } else {
    *free = true;
  }
  return block;
}

void GiveBackBlock(int block) {
  const std::lock_guard lock(blocksMutex);
  blocksTaken[static_cast<std::size_t>(block)] = false;
}

class MixerChannels final : public VoiceChannels {
 public:
  explicit MixerChannels(int count) : count_(count), block_(TakeBlock()), chunks_(static_cast<std::size_t>(count)) {
    // Never fewer: the mixer halts the channels it drops, and another set may be playing on them.
    const int needed = First() + count_;
    if (Mix_AllocateChannels(-1) < needed) Mix_AllocateChannels(needed);
  }
  ~MixerChannels() override {
    for (int channel = 0; channel < count_; ++channel) Halt(channel);
    GiveBackBlock(block_);
  }

  bool Play(int channel, const PcmClip& clip, std::size_t offsetFrames, bool loop) override {
    // A view into the clip's samples; never freed through SDL_mixer.
    Mix_Chunk& chunk = chunks_[static_cast<std::size_t>(channel)];
    chunk.allocated = 0;
    chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip.Data() + offsetFrames * PcmClip::kChannels));
    chunk.alen = static_cast<Uint32>((clip.Frames() - offsetFrames) * PcmClip::kBytesPerFrame);
    chunk.volume = MIX_MAX_VOLUME;
    return Mix_PlayChannel(First() + channel, &chunk, loop ? -1 : 0) >= 0;
  }
  void Halt(int channel) override { Mix_HaltChannel(First() + channel); }
  void SetPaused(int channel, bool paused) override {
    if (paused) {
      Mix_Pause(First() + channel);
    } else {
      Mix_Resume(First() + channel);
    }
  }
  bool IsPlaying(int channel) const override { return Mix_Playing(First() + channel) != 0; }
  void SetVolume(int channel, float volume) override {
    Mix_Volume(First() + channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  }
  void Advance(float /*realSeconds*/) override {}

 private:
  int First() const { return block_ * count_; }

  int count_;
  int block_;
  std::vector<Mix_Chunk> chunks_;  // one per channel, never moved: the mixer thread reads them
};

}  // namespace

std::unique_ptr<VoiceChannels> MakeMixerChannels(int count) { return std::make_unique<MixerChannels>(count); }

}  // namespace engine
