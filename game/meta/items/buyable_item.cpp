/*
 * Builds an item's chest prize at load, computes its price, answers ownership questions from the
 * ledger's inventory, and carries out the chest reward that unlocks the item. The prize copies the
 * icon fields once, while price and ownership are worked out at each call.
 */
#include "game/meta/items/buyable_item.h"

#include <algorithm>
#include <climits>

#include "game/framework/utils/misc_math.h"
#include "game/meta/items/buyable_item_room_chest_custom_reward.h"
#include "game/meta/items/meta_data.h"
#include "game/meta/items/player_inventory.h"

namespace {
constexpr int PRICE_STEP = 100;
}  // namespace

void BuyableItem::OnLoaded() {
  ChestRewardData reward;
  reward.isBestPrize = true;
  reward.isCustom = true;
  reward.use3DIcon = true;
  reward.icon3d = icon;
  reward.icon3dScaleFactor = iconScaleFactor;
  reward.icon = iconSprite;  // the flat picture, for screens that draw no 3D model
  reward.color = engine::Color(1.0f);
  reward.customReward = std::make_shared<BuyableItemRoomChestCustomReward>(*this);
  chestReward = std::move(reward);
}

int BuyableItem::PriceAt(float multiplier) const {
  // At multiplier 1, a base of 250 is 2.5 steps and gives 200, while 350 is 3.5 steps and gives
  // 400.
  const float steps = PelkoBase::MiscMath::RoundHalfToEven(static_cast<float>(price) * multiplier / PRICE_STEP);
  // Written as a negated comparison so that NaN also ends here.
  if (!(steps > 0.0f)) return 0;  // a negative product, or none at all
  constexpr float MAX_STEPS = static_cast<float>(INT_MAX / PRICE_STEP);
  return steps >= MAX_STEPS ? INT_MAX : static_cast<int>(steps) * PRICE_STEP;
}

bool BuyableItem::IsBought(const ItemLedger& ledger) const { return ledger.Inventory().HasItem(*this); }

bool BuyableItem::HasBoughtRequiredItems(const ItemLedger& ledger) const {
  // An empty entry in the list counts as not owned.
  return std::all_of(requiredItems.begin(), requiredItems.end(),
                     [&](const auto& required) { return required && required->IsBought(ledger); });
}

bool BuyableItemRoomChestCustomReward::CanBeOffered(const ItemLedger& ledger) const {
  return _item && !_item->IsBought(ledger);
}

void BuyableItemRoomChestCustomReward::OnOpened(RoomChest&, MetaData& catalogue, ItemLedger& ledger) {
  if (!_item) return;
  catalogue.UnlockItem(catalogue.GetBuyableItemByID(_item->internalId), ledger);
}
