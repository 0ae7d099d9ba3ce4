#pragma once
// CoinCounter: a count fed by coins flying onto it. RewardCoins sends a burst
// of canvas-particle coins from a point; each coin hitting the counter's
// collider adds one to the shown count, and when every burst is over the count
// shows the total the last reward asked for, whatever number of coins arrived.
//
// Disabling the counter drops the bursts in flight and ends the count: the
// total owed is shown at once, without OnCountDone.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_collider.h"
#include "engine/ui/ui_particle_system.h"

class CoinCounter final : public engine::Component, public engine::UiParticleCollisionReceiver {
 public:
  static void Describe(engine::TypeBuilder<CoinCounter>& t);

  void SetValue(int value);
  /// A reward on top of the shown count.
  void RewardCoins(engine::Vec3 worldPosition, int amount);
  /// Sends `amount` coins from worldPosition; the count ends on endTotalAmount (a later reward's total wins).
  void RewardCoins(engine::Vec3 worldPosition, int amount, int endTotalAmount);
  bool IsCounting() const { return counting; }
  int Shown() const { return cachedCoins; }

  void Update() override;
  void OnDisable() override;
  void OnUiParticleCollision(engine::UiParticleSystem& system, int collisions) override;

  engine::Ref<engine::Text> text;
  engine::Ref<engine::UiParticleCollider> collider;
  engine::Ref<engine::UiParticleSystem> coinSpawnFab;  // one burst of coins
  engine::Event<> OnCountStart;
  engine::Event<> OnCountDone;

 private:
  bool InFlight(const engine::UiParticleSystem& system) const;

  std::vector<engine::Ref<engine::UiParticleSystem>> coinSpawners;
  int cachedCoins = 0;
  int cahcedTotalAfterReward = 0;
  bool counting = false;
};
