#pragma once
// Vibration: the device's vibration motor. Every buzz the game makes goes
// through here: the impacts of the haptic players (ImpactPlayer) and the
// plain buzz of Vibrate. A backend does the shaking: SDL's haptic rumble where
// a device exists (SdlRumble, installed by the application), a recorder in
// tests; without one, a development build logs each pulse and a release
// build does nothing.

#include <memory>

#include "engine/scene/runtime.h"

namespace engine {

enum class VibrationKind { LightImpact, MediumImpact, HeavyImpact, Buzz };

struct VibrationPulse {
  VibrationKind kind = VibrationKind::Buzz;
  float strength = 1.0f;  // 0..1
  int milliseconds = 0;
};

class VibrationBackend {
 public:
  virtual ~VibrationBackend() = default;
  virtual void Play(const VibrationPulse& pulse) = 0;
};

class Vibration final : public RuntimeService {
 public:
  /// The length and strength of the plain buzz.
  static constexpr VibrationPulse PLAIN_BUZZ{VibrationKind::Buzz, 1.0f, 400};

  explicit Vibration(Runtime&);
  ~Vibration() override;
  static Vibration& Of(Runtime& runtime) { return runtime.Service<Vibration>(); }

  void Play(const VibrationPulse& pulse);
  /// The device's plain vibration: one PLAIN_BUZZ.
  void Vibrate() { Play(PLAIN_BUZZ); }

  /// Replaces the backend; none goes back to the one with no device.
  void SetBackend(std::unique_ptr<VibrationBackend> backend);

 private:
  std::unique_ptr<VibrationBackend> backend_;
};

}  // namespace engine
