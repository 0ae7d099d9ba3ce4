#pragma once
// Haptics: the short impact feedback gameplay plays on its events (a pickup,
// a gate, a landing). This machine has no haptic device, so for now the
// service only records what was played, in order; tests read the record.
// The switch follows the player's vibration option: while it is off nothing
// plays (Main sets it from the save, the options overlay when toggled).

#include <cstdint>
#include <vector>

#include "engine/scene/runtime.h"

enum class HapticType : std::int32_t { NONE = 0, LIGHT = 1, MEDIUM = 2, HEAVY = 3 };

class Haptics final : public engine::RuntimeService {
 public:
  explicit Haptics(engine::Runtime&) {}
  static Haptics& Of(engine::Runtime& runtime) { return runtime.Service<Haptics>(); }

  /// Plays one impact of that weight; NONE, or anything while switched off, plays nothing.
  void Play(HapticType type) {
    if (active_ && type != HapticType::NONE) played_.push_back(type);
  }
  void SetActive(bool active) { active_ = active; }
  bool IsActive() const { return active_; }
  /// The impacts played so far in this runtime, oldest first.
  const std::vector<HapticType>& Played() const { return played_; }

 private:
  std::vector<HapticType> played_;
  bool active_ = true;
};
