/*
 * Launches coin bursts and turns their collisions into a running count. RewardCoins opens the
 * count and stores the total it must end on, OnUiParticleCollision raises the shown value as coins
 * land, and Update removes finished bursts, then closes the count once none is left. coinSpawners
 * holds the bursts still owned by the counter, and counting stays true from the first reward until
 * the close.
 */
#include "game/screens/hud/coin_counter.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/framework/utils/saturating_math.h"

void CoinCounter::Describe(engine::TypeBuilder<CoinCounter>& t) {
  t.Field<&CoinCounter::text>("text");
  t.Field<&CoinCounter::collider>("collider");
  t.Field<&CoinCounter::coinSpawnFab>("coinSpawnFab");
}

void CoinCounter::SetValue(int value) {
  cachedCoins = value;
  if (text) text->SetText(std::to_string(value));
}

void CoinCounter::RewardCoins(engine::Vec3 worldPosition, int amount) {
  // Added in 64 bits, so the sum cannot overflow before it is clamped to int.
  RewardCoins(worldPosition, amount, ClampToInt(std::int64_t{amount} + cachedCoins));
}

void CoinCounter::RewardCoins(engine::Vec3 worldPosition, int amount, int endTotalAmount) {
  // Rewards that arrive while a count is open join it without a second OnCountStart.
  if (!counting) OnCountStart.Invoke();
  counting = true;
  if (coinSpawnFab) {
    auto& burst = GetRuntime().Instantiate(*coinSpawnFab,
                                           {.parent = Owner().Parent(), .worldPose = true, .position = worldPosition});
    // A negative amount sends no coins but still sets the end total. For 10 coins over 2 seconds
    // the rate below is 12 / 2 = 6 per second, with maxParticles at 10.
    const int coins = std::max(amount, 0);
    // Two spare emissions over the burst, so the last coins leave before it ends.
    burst.emissionRate = burst.duration > 0.0f ? static_cast<float>(coins + 2) / burst.duration : 0.0f;
    burst.maxParticles = coins;
    burst.target = collider;
    coinSpawners.emplace_back(&burst);
  }
  cahcedTotalAfterReward = endTotalAmount;
}

// Compares by identity, so hits from particle systems this counter did not launch are not counted.
bool CoinCounter::InFlight(const engine::UiParticleSystem& system) const {
  return std::any_of(coinSpawners.begin(), coinSpawners.end(),
                     [&system](const engine::Ref<engine::UiParticleSystem>& burst) { return burst.Get() == &system; });
}

void CoinCounter::OnUiParticleCollision(engine::UiParticleSystem& system, int collisions) {
  if (InFlight(system)) SetValue(ClampToInt(std::int64_t{cachedCoins} + collisions));
}

void CoinCounter::Update() {
  // Without a burst template a reward has nothing in flight and ends at once.
  if (coinSpawners.empty() && !counting) return;
  // Goes backwards so that erasing an entry does not shift the ones still to be visited.
  for (std::size_t i = coinSpawners.size(); i-- > 0;) {
    const engine::Ref<engine::UiParticleSystem>& burst = coinSpawners[i];
    // A burst destroyed elsewhere leaves an empty reference; it is erased too, or the count would
    // never end.
    if (burst && !burst->IsOver()) continue;
    if (burst) GetRuntime().Destroy(burst->Owner());
    coinSpawners.erase(coinSpawners.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (!coinSpawners.empty()) return;
  SetValue(cahcedTotalAfterReward);
  // Cleared before the event, so a listener that rewards coins from OnCountDone opens a new count
  // that stays open.
  counting = false;
  OnCountDone.Invoke();
}

void CoinCounter::OnDisable() {
  for (const engine::Ref<engine::UiParticleSystem>& burst : coinSpawners) {
    if (burst) GetRuntime().Destroy(burst->Owner());
  }
  coinSpawners.clear();
  // With no count open the stored total may be old, and writing it would replace a value set
  // through SetValue.
  if (!counting) return;
  SetValue(cahcedTotalAfterReward);
  counting = false;
}
