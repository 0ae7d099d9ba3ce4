/*
 * Limits each pulse to valid values and hands it to the current backend. The backend pointer is
 * filled from construction on, so Play uses it without a null check.
 */
#include "engine/device/vibration.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {

#if MONEYRUN_DEV_TOOLS
const char* KindName(VibrationKind kind) {
  switch (kind) {
    case VibrationKind::LightImpact:
      return "light impact";
    case VibrationKind::MediumImpact:
      return "medium impact";
    case VibrationKind::HeavyImpact:
      return "heavy impact";
    case VibrationKind::Buzz:
      // Leaves the switch for the shared return below, which also gives a value outside the enum a
      // name.
      break;
  }
  return "buzz";
}
#endif

// No motor: a developer sees what a phone would have played.
class NoDeviceVibration final : public VibrationBackend {
 public:
  void Play([[maybe_unused]] const VibrationPulse& pulse) override {
#if MONEYRUN_DEV_TOOLS
    Log::Info("Vibration: {} ({:.2f} for {} ms)", KindName(pulse.kind), pulse.strength, pulse.milliseconds);
#endif
  }
};

}  // namespace

Vibration::Vibration(Runtime&) : backend_(std::make_unique<NoDeviceVibration>()) {}

Vibration::~Vibration() = default;

void Vibration::Play(const VibrationPulse& pulse) {
  // The caller's pulse stays untouched: strength 1.5 for -20 ms reaches the backend as 1.0 for 0
  // ms.
  VibrationPulse clamped = pulse;
  clamped.strength = std::clamp(pulse.strength, 0.0f, 1.0f);
  clamped.milliseconds = std::max(pulse.milliseconds, 0);
  backend_->Play(clamped);
}

void Vibration::SetBackend(std::unique_ptr<VibrationBackend> backend) {
  // Null is replaced here to keep Play's pointer valid.
  backend_ = backend ? std::move(backend) : std::make_unique<NoDeviceVibration>();
}

}  // namespace engine
