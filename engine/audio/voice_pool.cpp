/*
 * Runs voices from start to end on a fixed set of channels. Start copies a voice into a free slot,
 * and Step, called regularly, counts down its delay, moves it through its sequence, fades it and
 * ends it. Clips started here go through PlayClip, and voices leave through End, which halts the
 * channel and frees the slot. A slot is in use exactly while its handle is set and its channel is
 * listed in order_, so the two must change together.
 */
#include "engine/audio/voice_pool.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>

#include "engine/audio/volume.h"
#include "engine/core/log.h"

namespace engine {

// One slot's state. current indexes voice.sequence; started turns true once the delay is over, and
// until then the channel has nothing of this voice to pause or fade.
struct VoicePool::Playing {
  Voice voice;
  AudioHandle handle;
  int channel = -1;
  std::size_t current = 0;
  bool started = false;
  bool paused = false;
};

VoicePool::VoicePool(std::unique_ptr<VoiceChannels> (*makeChannels)(int count), VolumeFunction volumeOf,
                     ClipFunction onClip)
    : volumeOf_(std::move(volumeOf)), onClip_(std::move(onClip)), channels_(makeChannels(kChannels)) {
  for (int channel = 0; channel < kChannels; ++channel) {
    slots_[static_cast<std::size_t>(channel)] = std::make_unique<Playing>();
    slots_[static_cast<std::size_t>(channel)]->channel = channel;
  }
  // Start refuses a voice once kChannels are held, so order_ never grows past this and push_back
  // does not allocate.
  order_.reserve(kChannels);
}

// slots_ is destroyed before channels_, so the channels must be halted first or they could still
// be reading clips that the slots release.
VoicePool::~VoicePool() { StopAll(); }

AudioHandle VoicePool::Start(const Voice& voice) {
  if (voice.sequence.empty()) return {};
  if (order_.size() == kChannels) {
    Log::Warning("Audio: all {} channels are busy; \"{}\" is not played", kChannels, voice.item);
    return {};
  }
  // The size check above guarantees a slot with an empty handle, so this search ends within the
  // array.
  int channel = 0;
  while (slots_[static_cast<std::size_t>(channel)]->handle) ++channel;
  Playing& playing = *slots_[static_cast<std::size_t>(channel)];
  playing.voice = voice;  // copy-assigned: the slot's vectors and strings keep their capacity
  playing.handle = AudioHandle{nextId_++};
  playing.current = 0;
  playing.started = false;
  playing.paused = false;
  order_.push_back(channel);
  if (playing.voice.delay <= 0.0f) Begin(playing);
  return playing.handle;
}

Voice* VoicePool::Find(AudioHandle handle) {
  Playing* playing = FindPlaying(handle);
  return playing ? &playing->voice : nullptr;
}

const Voice* VoicePool::Find(AudioHandle handle) const {
  const Playing* playing = FindPlaying(handle);
  return playing ? &playing->voice : nullptr;
}

VoicePool::HandleList VoicePool::Handles() const {
  HandleList list;
  for (int channel : order_) list.handles[list.count++] = slots_[static_cast<std::size_t>(channel)]->handle;
  return list;
}

void VoicePool::Stop(AudioHandle handle, float fadeSeconds) {
  Playing* playing = FindPlaying(handle);
  if (!playing) return;
  Voice& voice = playing->voice;
  // A fade takes precedence over the outro: a voice that fades out ends without playing it.
  if (playing->started && fadeSeconds > 0.0f) {
    voice.fade.Start(0.0f, fadeSeconds);
    voice.fadeEndsVoice = true;
    return;
  }
  if (playing->started && voice.outro) {
    // Halted before the sequence is replaced, since that may drop the last reference to the clip
    // being read.
    channels_->Halt(playing->channel);
    voice.sequence.assign(1, *voice.outro);
    voice.loopFrom = -1;
    // With the outro gone, a second Stop without a fade ends the voice instead of starting the
    // outro again.
    voice.outro.reset();
    PlayClip(*playing, 0, 0);
    return;
  }
  const auto at = std::find(order_.begin(), order_.end(), playing->channel);
  End(static_cast<std::size_t>(at - order_.begin()));
}

void VoicePool::SetPaused(AudioHandle handle, bool paused) {
  Playing* playing = FindPlaying(handle);
  if (!playing || playing->paused == paused) return;
  playing->paused = paused;
  // A voice still in its delay has nothing on its channel; the flag alone makes Step hold the
  // countdown.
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
  // Comes first so that silent channels have counted this step's time before IsPlaying is asked.
  channels_->Advance(realSeconds);
  for (std::size_t i = 0; i < order_.size();) {
    Playing& playing = *slots_[static_cast<std::size_t>(order_[i])];
    Voice& voice = playing.voice;
    bool ended = false;
    if (playing.paused) {
      // Paused voices neither count down, fade nor move on.
    } else if (!playing.started) {
      // A delay of 0.25 s with steps of 0.1 s starts the voice on the third step; the 0.05 s
      // overshoot is not carried into the clip.
      voice.delay -= realSeconds;
      if (voice.delay <= 0.0f) Begin(playing);
    } else {
      if (!channels_->IsPlaying(playing.channel)) ended = !Advance(playing);
      voice.fade.Step(realSeconds);
      ended = ended || (voice.fadeEndsVoice && !voice.fade.Moving());
    }
    if (ended) {
      // End erases entry i, so the next voice moves into its place and i must not advance.
      End(i);
      continue;
    }
    ApplyVolume(playing);
    ++i;
  }
}

void VoicePool::StopAll() {
  while (!order_.empty()) End(order_.size() - 1);
}

VoicePool::Playing* VoicePool::FindPlaying(AudioHandle handle) const {
  if (!handle) return nullptr;
  for (int channel : order_) {
    Playing* playing = slots_[static_cast<std::size_t>(channel)].get();
    if (playing->handle == handle) return playing;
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

// Moves to the next clip, or back to loopFrom after the last. Three clips with loopFrom 1 play 0,
// 1, 2, 1, 2 and so on. False means nothing is left, and the caller ends the voice.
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
  // The channel may loop by itself only if this last clip leads back to itself. It would repeat
  // from the offset, so a clip begun partway plays out once and Advance then restarts it from
  // frame 0.
  const bool loopsItself =
      index + 1 == voice.sequence.size() && voice.loopFrom == static_cast<int>(index) && offsetFrames == 0;
  // Set before playing so the clip does not begin at the previous clip's level; VolumeOf reads
  // current, which must already be updated.
  ApplyVolume(playing);
  if (!channels_->Play(playing.channel, *voice.sequence[index].pcm, offsetFrames, loopsItself)) {
    Log::Warning("Audio: cannot play \"{}\": {}", voice.item, Mix_GetError());
    return;
  }
  if (onClip_) onClip_(voice, voice.sequence[index], loopsItself);
}

float VoicePool::VolumeOf(const Playing& playing) const {
  const Voice& voice = playing.voice;
  const float clip = voice.sequence[playing.current].volume;
  // The factors multiply, so clip 0.5, fade 0.5 and 0.8 from volumeOf_ give 0.2.
  return ClampVolume(clip * voice.fade.value * volumeOf_(voice));
}

void VoicePool::ApplyVolume(const Playing& playing) const { channels_->SetVolume(playing.channel, VolumeOf(playing)); }

void VoicePool::End(std::size_t index) {
  Playing& playing = *slots_[static_cast<std::size_t>(order_[index])];
  // Must come before the slot is freed, because the next Start overwrites the voice that holds the
  // clip's samples.
  channels_->Halt(playing.channel);
  playing.handle = {};  // the slot keeps its voice's buffers for the next play
  order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace engine
