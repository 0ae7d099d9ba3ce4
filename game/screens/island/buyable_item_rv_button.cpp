/*
 * Keeps one item's button in step with ownership of that item. SetItem and the catalogue's unlock
 * event both end in Refresh, which works out the state from the save instead of tracking it. A
 * watched video only asks the catalogue to unlock; the display is left to OnItemUnlocked.
 */
#include "game/screens/island/buyable_item_rv_button.h"

#include "engine/scene/scene_object.h"
#include "game/app/save/save_game_manager.h"
#include "game/meta/island/buyable_item_instance.h"

void BuyableItemRvButton::Describe(engine::TypeBuilder<BuyableItemRvButton>& t) {
  t.Field<&BuyableItemRvButton::metaData>("metaData");
  t.Method<&BuyableItemRvButton::OnRvRewarded>("OnRvRewarded");
}

void BuyableItemRvButton::Awake() {
  _rvButton = Owner().GetComponentInChildren<PelkoBase::RewardedVideoButton>(true);
  if (metaData) {
    itemUnlocked = metaData->ItemUnlocked().Connect(
        MetaData::ItemEvent::ListenerType::Bind(this, &BuyableItemRvButton::OnItemUnlocked));
  }
}

void BuyableItemRvButton::SetItem(BuyableItemInstance* instance) {
  item = instance;
  // An item without a placement of its own leaves the button's placement as it was.
  if (instance && _rvButton && instance->Item() && instance->Item()->RvAddPlacement()) {
    _rvButton->placement = instance->Item()->RvAddPlacement()->Placement();
  }
  Refresh();
}

void BuyableItemRvButton::Refresh() {
  const SaveGameManager* save = SaveGameManager::Instance();
  const BuyableItemInstance* instance = item.Get();
  // Without a save the item counts as not owned and is still offered.
  const bool offered = instance && instance->Item() && !(save && instance->Item()->IsBought(*save));
  if (_rvButton) _rvButton->SetEnabled(offered);
  Owner().SetActive(offered);
}

void BuyableItemRvButton::OnRvRewarded() {
  SaveGameManager* save = SaveGameManager::Instance();
  if (item && item->Item() && metaData && save) metaData->UnlockItem(item->Item(), *save);
}

void BuyableItemRvButton::OnItemUnlocked(const std::shared_ptr<BuyableItem>& unlocked) {
  // The event reports unlocks of other items too; the match is by pointer identity, not by name.
  if (item && unlocked == item->Item()) Refresh();
}
