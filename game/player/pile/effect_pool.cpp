#include "game/player/pile/effect_pool.h"

#include <algorithm>

#include "game/player/pile/money_effect.h"

void EffectPool::Spawn(engine::Runtime& runtime, const engine::Ref<engine::SceneObject>& effect, engine::Vec3 position,
                       engine::Quat rotation) {
  const engine::SceneObject* original = effect.Get();
  if (!original) return;
  if (original != source.Get()) {
    copies.clear();
    source = effect;
  }
  for (const auto& copy : copies) {
    engine::SceneObject* object = copy.Get();
    if (!object || object->ActiveSelf()) continue;
    object->GetTransform().SetPose(position, rotation);
    object->SetActive(true);
    return;
  }
  engine::SceneObject& spawned =
      runtime.Instantiate(*original, {.worldPose = true, .position = position, .rotation = rotation});
  if (MoneyEffect* lifetime = spawned.GetComponent<MoneyEffect>()) lifetime->SetPooled(true);
  copies.emplace_back(&spawned);
}

int EffectPool::Size() const {
  return static_cast<int>(std::count_if(copies.begin(), copies.end(), [](const auto& copy) { return bool(copy); }));
}
