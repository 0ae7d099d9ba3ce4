#pragma once
// RecordingVibration: a vibration backend that keeps every pulse, in order.
// Install(runtime) puts one on the runtime's vibration and returns what it
// records; the record lives as long as the runtime's vibration.

#include <memory>
#include <vector>

#include "engine/device/vibration.h"

namespace test_support {

class RecordingVibration final : public engine::VibrationBackend {
 public:
  using Pulses = std::vector<engine::VibrationPulse>;

  static const Pulses& Install(engine::Runtime& runtime) {
    auto backend = std::make_unique<RecordingVibration>();
    const Pulses& pulses = backend->pulses_;
    engine::Vibration::Of(runtime).SetBackend(std::move(backend));
    return pulses;
  }

  void Play(const engine::VibrationPulse& pulse) override { pulses_.push_back(pulse); }

 private:
  Pulses pulses_;
};

}  // namespace test_support
