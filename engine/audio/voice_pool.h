#pragma once
// VoicePool: the mixer channels of the open audio device and the voices on them.
// Each voice owns one channel from Start until it ends; the pool polls the
// channels once a frame to move sequences on (a sequence may leave a gap of up
// to one frame between two clips; a clip that loops on its own loops seamlessly).
// Only exists while the device is open.
//
// The mixer's channels belong to the process, not to a runtime: each pool takes
// a block of kChannels of its own (the mixer grows to hold every live pool's
// block) and gives it back when it goes away, so runtimes that live side by side
// never play on, stop or wait for each other's channels.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio_handle.h"
#include "engine/audio/voice.h"

namespace engine {

class VoicePool {
 public:
  static constexpr int kChannels = 32;

  /// The volume of a voice before its clip volume and fade (category, group, mute...).
  using VolumeFunction = std::function<float(const Voice&)>;

  explicit VoicePool(VolumeFunction volumeOf);
  ~VoicePool();
  VoicePool(const VoicePool&) = delete;
  VoicePool& operator=(const VoicePool&) = delete;

  /// Starts the voice (after its delay). None when it has no clip to play, or
  /// when every channel is busy (logged).
  AudioHandle Start(Voice voice);

  /// The voice, or nullptr once it has ended.
  Voice* Find(AudioHandle handle);
  const Voice* Find(AudioHandle handle) const;
  /// Handles of every voice, oldest first.
  std::vector<AudioHandle> Handles() const;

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
  void End(std::size_t index);

  /// The first mixer channel of this pool's block.
  int FirstChannel() const { return block_ * kChannels; }

  VolumeFunction volumeOf_;
  int block_ = 0;
  std::vector<std::unique_ptr<Playing>> voices_;  // stable addresses: the mixer thread reads their chunks
  std::vector<bool> channelBusy_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
