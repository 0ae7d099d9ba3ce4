#pragma once
// VoiceChannels: the channels a VoicePool plays its voices on, numbered
// 0 .. count - 1. The mixer's channels sound through the open audio device;
// silent channels play nothing and only keep time, so the sounds of a silent
// kit start, loop, move on and end when they would if they were heard.

#include <cstddef>
#include <memory>

#include "engine/audio/pcm_clip.h"

namespace engine {

class VoiceChannels {
 public:
  virtual ~VoiceChannels() = default;

  /// Plays the clip from offsetFrames on (over whatever the channel played),
  /// once or, with loop, over and over. The clip must stay alive until the
  /// channel is halted or plays another. False (with SDL's reason in
  /// Mix_GetError) when it cannot be played.
  virtual bool Play(int channel, const PcmClip& clip, std::size_t offsetFrames, bool loop) = 0;
  virtual void Halt(int channel) = 0;
  virtual void SetPaused(int channel, bool paused) = 0;
  /// True from Play until the clip has played out or the channel is halted; a paused channel is playing.
  virtual bool IsPlaying(int channel) const = 0;
  /// 0..1.
  virtual void SetVolume(int channel, float volume) = 0;
  /// realSeconds of real time went by (the mixer keeps its own time and ignores it).
  virtual void Advance(float realSeconds) = 0;
};

/// count channels of SDL_mixer, a block of its own (the device must be open).
std::unique_ptr<VoiceChannels> MakeMixerChannels(int count);
/// count channels that sound nowhere.
std::unique_ptr<VoiceChannels> MakeSilentChannels(int count);

}  // namespace engine
