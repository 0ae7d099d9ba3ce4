#pragma once
// ChestRewardData: one reward of the chest room, a value record copied whole
// on every assignment. The kind flags are tested in the order currency,
// asset, custom; a record with none of them is empty. Every buyable item
// carries one as its chest prize (BuyableItem::ChestReward).

#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/meta/items/room_chest_custom_reward_base.h"
#include "game/meta/kit/unlockable_asset.h"

struct ChestRewardData {
  // The custom reward is made in code (an item's prize), so content names every field but it.
  static void Describe(engine::TypeBuilder<ChestRewardData>& t) {
    t.Field<&ChestRewardData::isBestPrize>("isBestPrize");
    t.Field<&ChestRewardData::isCurrency>("isCurrency");
    t.Field<&ChestRewardData::isAsset>("isAsset");
    t.Field<&ChestRewardData::isCustom>("isCustom");
    t.Field<&ChestRewardData::use3DIcon>("use3DIcon");
    t.Field<&ChestRewardData::icon>("icon");
    t.Field<&ChestRewardData::color>("color");
    t.Field<&ChestRewardData::iconMaterial>("iconMaterial");
    t.Field<&ChestRewardData::icon3d>("icon3d");
    t.Field<&ChestRewardData::icon3dScaleFactor>("icon3dScaleFactor");
    t.Field<&ChestRewardData::amount>("amount");
    t.Field<&ChestRewardData::unlockable>("unlockable");
  }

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
