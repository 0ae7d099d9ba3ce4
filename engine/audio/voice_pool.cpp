/*
 * Plays voices on a block of mixer channels and moves them on by polling. Start reserves a
 * channel, Begin puts the first clip on it once the delay is over, and Step then notices finished
 * clips, advances the sequence and fade, and ends voices that have nothing left. PlayClip hands
 * the mixer a view into samples owned by the voice, so a channel has to be halted before its voice
 * or sequence is released. The list of taken blocks is shared by the pools of the process and
 * guarded by a mutex.
 */
#include "engine/audio/voice_pool.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/audio/volume.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Which channel blocks the live pools hold, process-wide.
std::mutex blocksMutex;
std::vector<bool> blocksTaken;

// Reuses the lowest free block before growing the list: with blocks 0 and 2 taken it returns 1,
// which stands for channels 32 to 63.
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

}  // namespace

// A voice with its mixer state. While started is false the channel is reserved but silent; current
// is an index into voice.sequence.
struct VoicePool::Playing {
  Voice voice;
  AudioHandle handle;
  int channel = -1;
  std::size_t current = 0;
  bool started = false;
  bool paused = false;
  Mix_Chunk chunk{};  // a view into the current clip's samples; never freed through SDL_mixer
};

VoicePool::VoicePool(VolumeFunction volumeOf)
    : volumeOf_(std::move(volumeOf)), block_(TakeBlock()), channelBusy_(kChannels, false) {
  // Never fewer: the mixer halts the channels it drops, and another pool may be playing on them.
  const int needed = FirstChannel() + kChannels;
  // Passing -1 only asks for the present channel count.
  if (Mix_AllocateChannels(-1) < needed) Mix_AllocateChannels(needed);
}

VoicePool::~VoicePool() {
  // Channels are halted before the block is returned, since another pool may take it right away.
  StopAll();
  GiveBackBlock(block_);
}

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
  // Ids only count up, so the handle of an ended voice does not find a later one in this pool.
  playing->handle = AudioHandle{nextId_++};
  playing->channel = FirstChannel() + static_cast<int>(free - channelBusy_.begin());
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
  // A fade skips the outro: Step ends the voice once the ramp has reached 0.
  if (playing->started && fadeSeconds > 0.0f) {
    voice.fade.Start(0.0f, fadeSeconds);
    voice.fadeEndsVoice = true;
    return;
  }
  if (playing->started && voice.outro) {
    // The mixer may still be reading samples that the old sequence keeps alive, so it stops before
    // the sequence is replaced.
    Mix_HaltChannel(playing->channel);
    voice.sequence = {*voice.outro};
    voice.loopFrom = -1;
    // With the outro used up, a second Stop without a fade ends the voice.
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
  // Nothing is on the channel yet; the flag alone makes Step hold the delay.
  if (!playing->started) return;
  if (paused) {
    Mix_Pause(playing->channel);
  } else {
    Mix_Resume(playing->channel);
  }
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
  for (std::size_t i = 0; i < voices_.size();) {
    Playing& playing = *voices_[i];
    Voice& voice = playing.voice;
    bool ended = false;
    if (playing.paused) {
      // Paused voices neither count down, fade nor move on.
    } else if (!playing.started) {
      // A delay of 0.05 with steps of 0.016 begins on the fourth step.
      voice.delay -= realSeconds;
      if (voice.delay <= 0.0f) Begin(playing);
    } else {
      // A silent channel means the current clip has run out; the voice ends only if no clip
      // follows.
      if (!Mix_Playing(playing.channel)) ended = !Advance(playing);
      voice.fade.Step(realSeconds);
      ended = ended || (voice.fadeEndsVoice && !voice.fade.Moving());
    }
    if (ended) {
      End(i);
      // End erased this entry and the next voice moved into index i, so i stays.
      continue;
    }
    ApplyVolume(playing);
    ++i;
  }
}

// Ends from the back, so no remaining entry has to shift.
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

// Starts the clip after the current one, or the one at loopFrom after the last; returns false when
// there is neither.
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

// offsetFrames must be below the clip's frame count, which Begin checks for the first clip; the
// other calls pass 0.
void VoicePool::PlayClip(Playing& playing, std::size_t index, std::size_t offsetFrames) {
  const Voice& voice = playing.voice;
  const PcmClip& pcm = *voice.sequence[index].pcm;
  playing.current = index;
  playing.chunk.allocated = 0;
  playing.chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(pcm.Data() + offsetFrames * PcmClip::kChannels));
  // 44100 frames from offset 4100 leave 40000 frames, or 160000 bytes.
  playing.chunk.alen = static_cast<Uint32>((pcm.Frames() - offsetFrames) * PcmClip::kBytesPerFrame);
  playing.chunk.volume = MIX_MAX_VOLUME;
  // Only a last clip that loops to itself is left to the mixer to repeat. With an offset the mixer
  // would repeat just the tail, so the clip plays once and Advance restarts it from frame 0.
  const bool loopsItself = index + 1 == voice.sequence.size() && voice.loopFrom == static_cast<int>(index) &&
                           offsetFrames == 0;
  // Set before playback, or the clip could begin at the volume the channel's previous voice left
  // behind.
  ApplyVolume(playing);
  if (Mix_PlayChannel(playing.channel, &playing.chunk, loopsItself ? -1 : 0) < 0) {
    Log::Warning("Audio: cannot play \"{}\": {}", voice.item, Mix_GetError());
  }
}

float VoicePool::VolumeOf(const Playing& playing) const {
  const Voice& voice = playing.voice;
  const float clip = voice.sequence[playing.current].volume;
  return ClampVolume(clip * voice.fade.value * volumeOf_(voice));
}

// Scales to the mixer's 0..128: clip 0.5, fade 0.5 and 0.8 from volumeOf_ give 0.2, which rounds
// to 26.
void VoicePool::ApplyVolume(const Playing& playing) const {
  Mix_Volume(playing.channel, static_cast<int>(std::lround(VolumeOf(playing) * MIX_MAX_VOLUME)));
}

void VoicePool::End(std::size_t index) {
  Playing& playing = *voices_[index];
  // The mixer reads the chunk stored inside Playing, so the channel stops before the erase
  // destroys it.
  Mix_HaltChannel(playing.channel);
  channelBusy_[static_cast<std::size_t>(playing.channel - FirstChannel())] = false;
  voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace engine
