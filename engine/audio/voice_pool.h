#pragma once
// VoicePool: kChannels voice channels (the mixer's, or silent ones: see
// VoiceChannels) and the voices on them. Each voice owns one channel from Start
// until it ends; the pool polls the channels once a frame to move sequences on
// (a sequence may leave a gap of up to one frame between two clips; a clip that
// loops on its own loops seamlessly).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio_handle.h"
#include "engine/audio/voice.h"
#include "engine/audio/voice_channels.h"

namespace engine {

class VoicePool {
 public:
  static constexpr int kChannels = 32;

  /// The volume of a voice before its clip volume and fade (category, group, mute...).
  using VolumeFunction = std::function<float(const Voice&)>;
  /// Told of every clip a channel starts: the voice, the clip, and whether the channel loops it by itself.
  using ClipFunction = std::function<void(const Voice&, const VoiceClip&, bool loops)>;

  /// The handles of the voices, oldest first (a fixed array: listing them allocates nothing).
  struct HandleList {
    std::array<AudioHandle, kChannels> handles{};
    std::size_t count = 0;
    const AudioHandle* begin() const { return handles.data(); }
    const AudioHandle* end() const { return handles.data() + count; }
  };

  /// makeChannels: MakeMixerChannels or MakeSilentChannels.
  VoicePool(std::unique_ptr<VoiceChannels> (*makeChannels)(int count), VolumeFunction volumeOf,
            ClipFunction onClip = {});
  ~VoicePool();
  VoicePool(const VoicePool&) = delete;
  VoicePool& operator=(const VoicePool&) = delete;

  /// Starts a copy of the voice (after its delay). None when it has no clip to
  /// play, or when every channel is busy (logged).
  AudioHandle Start(const Voice& voice);

  /// The voice, or nullptr once it has ended.
  Voice* Find(AudioHandle handle);
  const Voice* Find(AudioHandle handle) const;
  /// Handles of every voice, oldest first.
  HandleList Handles() const;

  /// With fadeSeconds <= 0 the voice ends now, or goes on to its outro when it
  /// has one; otherwise it fades out and then ends. A delayed voice ends at once.
  void Stop(AudioHandle handle, float fadeSeconds);
  void SetPaused(AudioHandle handle, bool paused);
  bool IsPaused(AudioHandle handle) const;

  /// The 0..1 volume the voice's channel gets now; 0 for none.
  float EffectiveVolume(AudioHandle handle) const;

  /// Advances delays, fades and sequences by realSeconds, ends finished voices
  /// and sets every channel's volume.
  void Step(float realSeconds);

  /// Ends every voice now.
  void StopAll();

 private:
  struct Playing;

  Playing* FindPlaying(AudioHandle handle) const;
  void Begin(Playing& playing);
  bool Advance(Playing& playing);
  void PlayClip(Playing& playing, std::size_t index, std::size_t offsetFrames);
  void ApplyVolume(const Playing& playing) const;
  float VolumeOf(const Playing& playing) const;
  /// Ends the voice at position `index` of order_.
  void End(std::size_t index);

  VolumeFunction volumeOf_;
  ClipFunction onClip_;
  std::unique_ptr<VoiceChannels> channels_;
  // One slot per channel, never moved: the mixer thread reads their clips.
  std::array<std::unique_ptr<Playing>, kChannels> slots_;
  std::vector<int> order_;  // the channels that hold a voice, oldest first; capacity kChannels
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
