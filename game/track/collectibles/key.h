#pragma once
// Key: a chest-room key lying on the track. Procedural levels keep one of them.
// On its first frame a key the saved game cannot collect (enough keys held, too
// early a level, or no saved game) removes itself.

#include "game/track/pickups/pickup.h"

class Key final : public Pickup {
 public:
  static void Describe(engine::TypeBuilder<Key>& t) { t.Base<Pickup>(); }

  void Start() override;
  /// Its sound, one key more in the saved game, the key destroyed, a light haptic.
  void OnPickUp(PlayerBase& player) override;
};
