/*
 * Passes each spawn to the object pool with a callback that marks the copy's MoneyEffect, if it
 * has one, as pooled.
 */
#include "game/player/pile/effect_pool.h"

#include "game/player/pile/money_effect.h"

void EffectPool::Spawn(engine::Runtime& runtime, const engine::Ref<engine::SceneObject>& effect, engine::Vec3 position,
                       engine::Quat rotation) {
  pool.Spawn(runtime, effect, position, rotation, [](engine::SceneObject& spawned) {
    if (MoneyEffect* lifetime = spawned.GetComponent<MoneyEffect>()) lifetime->SetPooled(true);
  });
}
