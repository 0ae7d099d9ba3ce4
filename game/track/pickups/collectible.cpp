/*
 * Keeps at most one model instance under the pickup and rebuilds it when the observed index leads
 * to another template. Start and later value changes both go through SetModel, while Hide and Show
 * set a flag that outlives the instance.
 */
#include "game/track/pickups/collectible.h"

#include <algorithm>

#include "engine/core/event.h"
#include "engine/scene/runtime.h"

void Collectible::Describe(engine::TypeBuilder<Collectible>& t) {
  t.Base<Pickup>();
  t.Field<&Collectible::mockup>("mockup");
  t.Field<&Collectible::models>("models");
  t.Field<&Collectible::currentCollectible>("currentCollectible");
  t.Field<&Collectible::hidden>("hidden");
}

void Collectible::Awake() {
  if (mockup) mockup->SetActive(false);
  cachedCollectibleIndex = -1;
}

void Collectible::Start() {
  if (!currentCollectible) {
    SetModel(0);
    return;
  }
  followIndex = currentCollectible->Connect(engine::Listener<int>::Bind(this, &Collectible::SetModel));
  SetModel(currentCollectible->Value());
}

void Collectible::OnDestroy() { followIndex.Reset(); }

void Collectible::OnPickUp(PlayerBase& /*player*/) { CollectAndVanish(); }

void Collectible::SetModel(int index) {
  if (models.empty()) return;
  // With three models, 2 and then 7 both end as 2, so the second call keeps the existing instance.
  index = std::clamp(index, 0, ModelCount() - 1);
  if (index == cachedCollectibleIndex) return;
  const engine::SceneObject* model = models[static_cast<std::size_t>(index)].Get();
  if (!model) return;
  engine::Runtime& runtime = GetRuntime();
  // The old look goes only once a replacement template is known to exist, so an empty slot leaves
  // it in place.
  if (engine::SceneObject* shown = collectible.Get()) runtime.Destroy(*shown);
  // The clone keeps the model template's local pose under the pickup.
  collectible = engine::Ref<engine::SceneObject>(&runtime.Instantiate(*model, {.parent = &Owner(), .active = !hidden}));
  cachedCollectibleIndex = index;
}

void Collectible::Hide() {
  // Remembered so that a model built while hidden starts inactive too.
  hidden = true;
  if (engine::SceneObject* shown = collectible.Get()) shown->SetActive(false);
}

void Collectible::Show() {
  hidden = false;
  if (engine::SceneObject* shown = collectible.Get()) shown->SetActive(true);
}
