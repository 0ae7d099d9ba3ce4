/*
 * Hands UnlockableAsset, UnlockableType and RewardedVideoPlacement to the engine's type registry;
 * each class lists its fields in its own Describe.
 */
#include "game/meta/kit/kit_types.h"

#include "engine/scene/reflection.h"
#include "game/meta/kit/rewarded_video_placement.h"
#include "game/meta/kit/unlockable_type.h"

void RegisterMetaKitTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<UnlockableAsset>();
  registry.Add<UnlockableType>();
  registry.Add<RewardedVideoPlacement>();
}
