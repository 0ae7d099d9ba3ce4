#pragma once
// PickupOther: a plain pickup that only vanishes with its sound and haptic.

#include "game/track/pickups/pickup.h"

class PickupOther final : public Pickup {
 public:
  static void Describe(engine::TypeBuilder<PickupOther>& t) { t.Base<Pickup>(); }

  void OnPickUp(PlayerBase& /*player*/) override { CollectAndVanish(); }
};
