/*
 * Finds a haptic device that can rumble and plays pulses on it. A successful Open passes both the
 * device and its hold on the haptic subsystem to the returned object, whose destructor gives them
 * back.
 */
#include "engine/device/sdl_rumble.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {

std::unique_ptr<SdlRumble> SdlRumble::Open() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* device = SDL_HapticOpen(i);
    if (!device) continue;
    if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
      Log::Info("Vibration: rumble on \"{}\"", SDL_HapticName(i) ? SDL_HapticName(i) : "haptic device");
      return std::unique_ptr<SdlRumble>(new SdlRumble(device));
    }
    // A device that cannot rumble is closed before the next is tried.
    SDL_HapticClose(device);
  }
  // Balances the successful init above, since no object exists to do it.
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  return nullptr;
}

SdlRumble::~SdlRumble() {
  // The device has to close while its subsystem is still up.
  SDL_HapticClose(device_);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlRumble::Play(const VibrationPulse& pulse) {
  if (SDL_HapticRumblePlay(device_, pulse.strength, static_cast<Uint32>(pulse.milliseconds)) != 0) {
    Log::Warning("Vibration: the rumble did not play: {}", SDL_GetError());
  }
}

}  // namespace engine
