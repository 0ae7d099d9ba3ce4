#pragma once
// Collectible: a pickup whose look is one of several models, chosen by an
// observed collectible index (the saved game's current positive or negative
// collectible). The model instance is a child of the pickup; the finish track
// hides and shows it.
//
// At creation the authoring mockup is switched off. On the first frame the
// pickup follows currentCollectible's changes and shows its current value.

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scoped_connection.h"
#include "engine/scene/scene_object.h"
#include "game/framework/core/value_assets.h"
#include "game/track/pickups/pickup.h"

class Collectible : public Pickup {
 public:
  static void Describe(engine::TypeBuilder<Collectible>& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnPickUp(PlayerBase& player) override;

  /// Shows models[index], index clamped to the models (beyond -> the last,
  /// negative -> the first); nothing when that model is already shown or there are no models.
  void SetModel(int index);
  void Hide();
  void Show();
  /// The number of looks; the saved game counts collectible pairs with it.
  int ModelCount() const { return static_cast<int>(models.size()); }
  /// The model instance shown; none before the first SetModel.
  engine::SceneObject* Model() const { return collectible.Get(); }
  int ModelIndex() const { return cachedCollectibleIndex; }

  engine::Ref<engine::SceneObject> mockup;
  std::vector<engine::Ref<engine::SceneObject>> models;  // templates, one look per collectible index
  std::shared_ptr<PelkoBase::IntValue> currentCollectible;
  bool hidden = false;

 private:
  engine::Ref<engine::SceneObject> collectible;
  int cachedCollectibleIndex = -1;
  engine::ScopedConnection followIndex;
};
