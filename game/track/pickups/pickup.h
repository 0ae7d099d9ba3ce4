#pragma once
// Pickup: a track object the runner collects on contact (money, negative
// collectibles, rewarded-video money piles, keys). The runner calls OnPickUp,
// then applies the money itself: `value` for money pickups.

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class PlayerBase;

class Pickup : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Pickup>& t) { t.Field<&Pickup::value>("value"); }

  /// The runner touched the pickup. Here: the pickup's object is deactivated.
  virtual void OnPickUp(PlayerBase& player);

  int value = 1;
};
