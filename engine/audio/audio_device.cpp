#include "engine/audio/audio_device.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/audio/pcm_clip.h"

namespace engine {

namespace {
constexpr int kBufferFrames = 1024;
}  // namespace

AudioDevice::AudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = SDL_GetError();
    return;
  }
  subsystem_ = true;
  Mix_Init(MIX_INIT_OGG);
  // No allowed changes: SDL converts to the device, and decoded clips are always PcmClip's format.
  if (Mix_OpenAudioDevice(PcmClip::kSampleRate, AUDIO_S16SYS, PcmClip::kChannels, kBufferFrames, nullptr, 0) != 0) {
    error_ = Mix_GetError();
    return;
  }
  open_ = true;
}

AudioDevice::~AudioDevice() {
  if (open_) Mix_CloseAudio();
  if (subsystem_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

}  // namespace engine
