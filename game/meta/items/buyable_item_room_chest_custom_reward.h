#pragma once
// BuyableItemRoomChestCustomReward: a catalogue item as a chest-room prize:
// offered while the item is not owned, always shown full screen, unlocked
// (MetaData::UnlockItem) when its chest opens.

#include "engine/core/ref.h"
#include "game/meta/items/room_chest_custom_reward_base.h"

class BuyableItem;

class BuyableItemRoomChestCustomReward final : public RoomChestCustomRewardBase {
 public:
  explicit BuyableItemRoomChestCustomReward(BuyableItem& item) : _item(&item) {}

  bool CanBeOffered(const ItemLedger& ledger) const override;
  bool ShowFullScreenRewardUnlock() const override { return true; }
  void OnSetAsBestPrize(ChestRoom&) override {}
  void OnOpened(RoomChest& chest, MetaData& catalogue, ItemLedger& ledger) override;

 private:
  engine::Ref<BuyableItem> _item;  // the item owns this reward
};
