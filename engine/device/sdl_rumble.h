#pragma once
// SdlRumble: vibration through SDL's haptic rumble on the first haptic device
// that supports it. Open returns none when there is no such device; the
// device is closed, and the haptic subsystem released, with the backend.

#include <memory>

#include "engine/device/vibration.h"

struct _SDL_Haptic;

namespace engine {

class SdlRumble final : public VibrationBackend {
 public:
  static std::unique_ptr<SdlRumble> Open();
  ~SdlRumble() override;
  SdlRumble(const SdlRumble&) = delete;
  SdlRumble& operator=(const SdlRumble&) = delete;

  void Play(const VibrationPulse& pulse) override;

 private:
  explicit SdlRumble(_SDL_Haptic* device) : device_(device) {}
  _SDL_Haptic* device_;
};

}  // namespace engine
