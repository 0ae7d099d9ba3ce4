#include "engine/audio/voice_pool.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>

#include "engine/audio/volume.h"
#include "engine/core/log.h"

namespace engine {

struct VoicePool::Playing {
  Voice voice;
  AudioHandle handle;
  int channel = -1;
  std::size_t current = 0;
  bool started = false;
  bool paused = false;
};

VoicePool::VoicePool(std::unique_ptr<VoiceChannels> (*makeChannels)(int count), VolumeFunction volumeOf)
    : volumeOf_(std::move(volumeOf)), channels_(makeChannels(kChannels)), channelBusy_(kChannels, false) {}

VoicePool::~VoicePool() { StopAll(); }

AudioHandle VoicePool::Start(Voice voice) {
  if (voice.sequence.empty()) return {};
  const auto free = std::find(channelBusy_.begin(), channelBusy_.end(), false);
  if (free == channelBusy_.end()) {
    Log::Warning("Audio: all {} channels are busy; \"{}\" is not played", kChannels, voice.item);
    return {};
  }
  *free = true;
  auto playing = std::make_unique<Playing>();
  playing->voice = std::move(voice);
  playing->handle = AudioHandle{nextId_++};
  playing->channel = static_cast<int>(free - channelBusy_.begin());
  Playing& added = *playing;
  voices_.push_back(std::move(playing));
  if (added.voice.delay <= 0.0f) Begin(added);
  return added.handle;
}

Voice* VoicePool::Find(AudioHandle handle) {
  Playing* playing = FindPlaying(handle);
  return playing ? &playing->voice : nullptr;
}

const Voice* VoicePool::Find(AudioHandle handle) const {
  const Playing* playing = FindPlaying(handle);
  return playing ? &playing->voice : nullptr;
}

std::vector<AudioHandle> VoicePool::Handles() const {
  std::vector<AudioHandle> handles;
  handles.reserve(voices_.size());
  for (const auto& playing : voices_) handles.push_back(playing->handle);
  return handles;
}

void VoicePool::Stop(AudioHandle handle, float fadeSeconds) {
  Playing* playing = FindPlaying(handle);
  if (!playing) return;
  Voice& voice = playing->voice;
  if (playing->started && fadeSeconds > 0.0f) {
    voice.fade.Start(0.0f, fadeSeconds);
    voice.fadeEndsVoice = true;
    return;
  }
  if (playing->started && voice.outro) {
    channels_->Halt(playing->channel);
    voice.sequence = {*voice.outro};
    voice.loopFrom = -1;
    voice.outro.reset();
    PlayClip(*playing, 0, 0);
    return;
  }
  const auto at = std::find_if(voices_.begin(), voices_.end(), [&](const auto& p) { return p.get() == playing; });
  End(static_cast<std::size_t>(at - voices_.begin()));
}

void VoicePool::SetPaused(AudioHandle handle, bool paused) {
  Playing* playing = FindPlaying(handle);
  if (!playing || playing->paused == paused) return;
  playing->paused = paused;
  if (!playing->started) return;
  channels_->SetPaused(playing->channel, paused);
}

bool VoicePool::IsPaused(AudioHandle handle) const {
  const Playing* playing = FindPlaying(handle);
  return playing && playing->paused;
}

float VoicePool::EffectiveVolume(AudioHandle handle) const {
  const Playing* playing = FindPlaying(handle);
  return playing ? VolumeOf(*playing) : 0.0f;
}

void VoicePool::Step(float realSeconds) {
  channels_->Advance(realSeconds);
  for (std::size_t i = 0; i < voices_.size();) {
    Playing& playing = *voices_[i];
    Voice& voice = playing.voice;
    bool ended = false;
    if (playing.paused) {
      // Paused voices neither count down, fade nor move on.
    } else if (!playing.started) {
      voice.delay -= realSeconds;
      if (voice.delay <= 0.0f) Begin(playing);
    } else {
      if (!channels_->IsPlaying(playing.channel)) ended = !Advance(playing);
      voice.fade.Step(realSeconds);
      ended = ended || (voice.fadeEndsVoice && !voice.fade.Moving());
    }
    if (ended) {
      End(i);
      continue;
    }
    ApplyVolume(playing);
    ++i;
  }
}

void VoicePool::StopAll() {
  while (!voices_.empty()) End(voices_.size() - 1);
}

VoicePool::Playing* VoicePool::FindPlaying(AudioHandle handle) const {
  if (!handle) return nullptr;
  for (const auto& playing : voices_) {
    if (playing->handle == handle) return playing.get();
  }
  return nullptr;
}

void VoicePool::Begin(Playing& playing) {
  playing.started = true;
  const std::size_t frames = playing.voice.sequence.front().pcm->Frames();
  if (playing.voice.startFrame < frames) {
    PlayClip(playing, 0, playing.voice.startFrame);
  } else {
    // Started past the end of the first clip: go on as if it had just ended
    // (a voice with nothing after it ends at the next step).
    Advance(playing);
  }
}

bool VoicePool::Advance(Playing& playing) {
  const Voice& voice = playing.voice;
  const std::size_t next = playing.current + 1;
  if (next < voice.sequence.size()) {
    PlayClip(playing, next, 0);
  } else if (voice.loopFrom >= 0) {
    PlayClip(playing, static_cast<std::size_t>(voice.loopFrom), 0);
  } else {
    return false;
  }
  return true;
}

void VoicePool::PlayClip(Playing& playing, std::size_t index, std::size_t offsetFrames) {
  const Voice& voice = playing.voice;
  playing.current = index;
  const bool loopsItself =
      index + 1 == voice.sequence.size() && voice.loopFrom == static_cast<int>(index) && offsetFrames == 0;
  ApplyVolume(playing);
  if (!channels_->Play(playing.channel, *voice.sequence[index].pcm, offsetFrames, loopsItself)) {
    Log::Warning("Audio: cannot play \"{}\": {}", voice.item, Mix_GetError());
  }
}

float VoicePool::VolumeOf(const Playing& playing) const {
  const Voice& voice = playing.voice;
  const float clip = voice.sequence[playing.current].volume;
  return ClampVolume(clip * voice.fade.value * volumeOf_(voice));
}

void VoicePool::ApplyVolume(const Playing& playing) const { channels_->SetVolume(playing.channel, VolumeOf(playing)); }

void VoicePool::End(std::size_t index) {
  Playing& playing = *voices_[index];
  channels_->Halt(playing.channel);
  channelBusy_[static_cast<std::size_t>(playing.channel)] = false;
  voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace engine
