#pragma once
// HapticManager: the short impacts gameplay plays on its events (a pickup, a
// gate, a hit, a landing). Game code vibrates only through the static
// PlayHaptic; the manager in the scene plays the impact player of that weight
// on the device's vibration (engine::Vibration).
//
// The switch follows the player's vibration option. A manager reads the saved
// option when it is created, so no impact plays before the option is known;
// the options overlay sets it when the player toggles it. The manager in use
// is the first created one found in the scene, kept until it is destroyed.
// Both the switch and the manager in use belong to the runtime.

#include <cstdint>
#include <memory>

#include "engine/device/impact_player.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class HapticManager final : public engine::Component {
 public:
  enum class HapticType : std::int32_t { NONE = 0, LIGHT = 1, MEDIUM = 2, HEAVY = 3 };

  static void Describe(engine::TypeBuilder<HapticManager>& t);

  /// The manager in use; otherwise the first created manager in the scene,
  /// used from then on. None when there is none or no runtime.
  static HapticManager* Instance();
  /// Plays the impact of that weight on the manager in use, while the switch
  /// is on; NONE, or any other value, plays nothing.
  static void PlayHaptic(HapticType type);
  static void SetIsActive(bool isActive);
  static bool IsActive();

  /// Each plays its player; a missing player plays nothing.
  void PlayLightHaptic() const { PlayImpact(lightImpactPlayer); }
  void PlayMediumHaptic() const { PlayImpact(mediumImpactPlayer); }
  void PlayHeavyHaptic() const { PlayImpact(heavyImpactPlayer); }

  void Awake() override;
  void OnDestroy() override;

  std::shared_ptr<engine::ImpactPlayer> lightImpactPlayer;
  std::shared_ptr<engine::ImpactPlayer> mediumImpactPlayer;
  std::shared_ptr<engine::ImpactPlayer> heavyImpactPlayer;

 private:
  void PlayImpact(const std::shared_ptr<engine::ImpactPlayer>& player) const;

  bool created = false;
};
