#pragma once
// BuyableItem: an item of the catalogue that can be bought with cash.
//
// Its price is read anew at every call from the base price and the ledger's
// price multiplier, so a remote multiplier that arrives late applies from the
// next read: base × multiplier as a float, rounded half to even to a multiple
// of 100, held at the int range (0 for a negative product).

#include <memory>
#include <vector>

#include "game/meta/items/chest_reward_data.h"
#include "game/meta/items/game_item.h"
#include "game/meta/items/item_ledger.h"
#include "game/meta/kit/rewarded_video_placement.h"

class BuyableItem final : public GameItem {
 public:
  static void Describe(engine::TypeBuilder<BuyableItem>& t) {
    t.Base<GameItem>();
    t.Field<&BuyableItem::price>("price").Range(0, 2147483647);
    t.Field<&BuyableItem::rvPlacement>("rvPlacement");
    t.Field<&BuyableItem::requiredItems>("requiredItems");
  }

  /// Builds the chest prize (ChestReward).
  void OnLoaded() override;

  /// The price in cash at the ledger's price multiplier.
  int Price(const ItemLedger& ledger) const { return PriceAt(ledger.PriceMultiplier()); }
  /// The price at a multiplier already checked (ItemLedger::PriceMultiplier).
  int PriceAt(float multiplier) const;

  /// The placement a rewarded video that unlocks the item is shown under; none when not authored.
  const RewardedVideoPlacement* RvAddPlacement() const { return rvPlacement.get(); }

  /// The item as a chest-room best prize: a custom reward with the item's 3D icon.
  const ChestRewardData& ChestReward() const { return chestReward; }
  void SetChestReward(ChestRewardData reward) { chestReward = std::move(reward); }

  /// The ledger's inventory holds the item.
  bool IsBought(const ItemLedger& ledger) const;
  /// Every required item is owned (true for none).
  bool HasBoughtRequiredItems(const ItemLedger& ledger) const;

  /// Base price in cash, before the remote price multiplier.
  int price = 0;
  std::shared_ptr<RewardedVideoPlacement> rvPlacement;
  /// Items that must all be owned before this one can be offered or bought.
  std::vector<std::shared_ptr<BuyableItem>> requiredItems;

 private:
  ChestRewardData chestReward;
};
