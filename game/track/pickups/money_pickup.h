#pragma once
// MoneyPickup: the money bill on the track; its looks follow the chosen positive collectible.

#include "game/track/pickups/collectible.h"

class MoneyPickup final : public Collectible {
 public:
  static void Describe(engine::TypeBuilder<MoneyPickup>& t) { t.Base<Collectible>(); }
};
