#pragma once
// ChestRewardData: one reward of the chest room, a value record copied whole
// on every assignment. The kind flags are tested in the order currency,
// asset, custom; a record with none of them is empty. Every buyable item
// carries one as its chest prize (BuyableItem::ChestReward).

#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"
#include "game/meta/items/room_chest_custom_reward_base.h"
#include "game/meta/kit/unlockable_asset.h"

struct ChestRewardData {
  bool isBestPrize = false;
  bool isCurrency = false;  // game money: amount is paid
  bool isAsset = false;     // an unlockable asset of the kit (unlockable)
  bool isCustom = false;    // customReward
  bool use3DIcon = false;   // shown by an instance of icon3d instead of the flat icon
  std::shared_ptr<engine::Asset> icon;
  engine::Color color{0.0f};
  std::shared_ptr<engine::Asset> iconMaterial;
  engine::Ref<engine::SceneObject> icon3d;
  float icon3dScaleFactor = 0.0f;
  int amount = 0;
  std::shared_ptr<UnlockableAsset> unlockable;
  std::shared_ptr<RoomChestCustomRewardBase> customReward;
};
