#pragma once
// RecordingHaptics: a vibration that records, under the haptic manager of the
// main scene or under one made here with an impact player of each weight:
// Played() gives the haptic types that reached the device, oldest first.

#include <memory>
#include <vector>

#include "engine/scene/runtime.h"
#include "game/presentation/haptics/haptic_manager.h"
#include "tests/support/recording_vibration.h"

namespace game_test {

class RecordingHaptics {
 public:
  using HapticType = HapticManager::HapticType;

  enum class Manager { Made, InScene };

  explicit RecordingHaptics(engine::Runtime& runtime, Manager manager = Manager::Made)
      : pulses_(test_support::RecordingVibration::Install(runtime)) {
    if (manager == Manager::Made) MakeManager(runtime);
  }

  static HapticManager& MakeManager(engine::Runtime& runtime) {
    HapticManager& manager = runtime.CreateObject("HapticManager").AddComponent<HapticManager>();
    manager.lightImpactPlayer = Player(engine::VibrationKind::LightImpact);
    manager.mediumImpactPlayer = Player(engine::VibrationKind::MediumImpact);
    manager.heavyImpactPlayer = Player(engine::VibrationKind::HeavyImpact);
    return manager;
  }

  std::vector<HapticType> Played() const {
    std::vector<HapticType> played;
    for (const engine::VibrationPulse& pulse : pulses_) played.push_back(TypeOf(pulse.kind));
    return played;
  }

  /// Every pulse the device played, the plain buzz included.
  const test_support::RecordingVibration::Pulses& Pulses() const { return pulses_; }

  static std::shared_ptr<engine::ImpactPlayer> Player(engine::VibrationKind kind) {
    auto player = std::make_shared<engine::ImpactPlayer>();
    player->kind = kind;
    return player;
  }

 private:
  static HapticType TypeOf(engine::VibrationKind kind) {
    switch (kind) {
      case engine::VibrationKind::LightImpact:
        return HapticType::LIGHT;
      case engine::VibrationKind::MediumImpact:
        return HapticType::MEDIUM;
      case engine::VibrationKind::HeavyImpact:
        return HapticType::HEAVY;
      case engine::VibrationKind::Buzz:
        break;
    }
    return HapticType::NONE;
  }

  const test_support::RecordingVibration::Pulses& pulses_;
};

}  // namespace game_test
