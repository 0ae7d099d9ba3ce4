#pragma once
// NegativePickup: a collectible that costs the runner money; its looks follow
// the chosen negative collectible.

#include "game/track/pickups/collectible.h"

class NegativePickup final : public Collectible {
 public:
  static void Describe(engine::TypeBuilder<NegativePickup>& t) { t.Base<Collectible>(); }
};
