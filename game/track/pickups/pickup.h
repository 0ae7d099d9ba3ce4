#pragma once
// Pickup: a track object the runner collects on contact (money, negative
// collectibles, rewarded-video money piles, keys). The runner calls OnPickUp,
// then applies the money itself (`value` for money pickups); the pickup owns
// its sound, its haptic and its disappearance.

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/presentation/audio_sfx.h"

class PlayerBase;

class Pickup : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Pickup>& t) {
    t.Field<&Pickup::value>("value");
    t.Field<&Pickup::pickupSfx>("pickupSfx");
  }

  /// The runner touched the pickup.
  virtual void OnPickUp(PlayerBase& player) = 0;

  int Value() const { return value; }

  int value = 1;
  std::shared_ptr<AudioSfx> pickupSfx;

 protected:
  /// Plays pickupSfx when set.
  void PlayPickupSfx() const;
  /// The pickup's sound, its object destroyed, a light haptic below a value of 2, a medium one from 2.
  void CollectAndVanish();
};
