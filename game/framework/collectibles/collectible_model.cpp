/*
 * Joins and leaves the manager's list as the component is enabled and disabled.
 */
#include "game/framework/collectibles/collectible_model.h"

#include "engine/scene/runtime.h"
#include "game/framework/collectibles/collectible_manager.h"

namespace PelkoBase {

void CollectibleModel::OnEnable() {
  if (CollectibleManager* manager = CollectibleManager::Instance()) manager->Register(*this);
}

void CollectibleModel::OnDisable() {
  // During quit the manager may already be gone, and the lookup would log.
  if (_quit) return;
  if (CollectibleManager* manager = CollectibleManager::Instance()) manager->UnRegister(*this);
}

}  // namespace PelkoBase
