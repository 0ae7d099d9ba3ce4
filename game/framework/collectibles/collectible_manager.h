#pragma once
// CollectibleManager: spins and pulses every registered CollectibleModel each
// frame from the scaled time since start, so all models with the same settings
// turn and pulse in step whenever each was created.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "game/framework/core/singleton.h"

namespace PelkoBase {

class CollectibleModel;

class CollectibleManager final : public Singleton<CollectibleManager> {
 public:
  static void Describe(engine::TypeBuilder<CollectibleManager>& t) { t.Field<&CollectibleManager::animate>("animate"); }

  /// Appends the model; a model registered twice is held twice.
  void Register(CollectibleModel& collectible);
  /// Removes the first occurrence; a model not held is ignored.
  void UnRegister(CollectibleModel& collectible);

  /// The registered models in registration order.
  const std::vector<engine::Ref<CollectibleModel>>& Collectibles() const { return _collectibles; }

  void Update() override;

  /// The per-frame animation runs only while set; registration goes on regardless.
  bool animate = true;

 protected:
  void OnAwake() override;

 private:
  std::vector<engine::Ref<CollectibleModel>> _collectibles;
};

}  // namespace PelkoBase
