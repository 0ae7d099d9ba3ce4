#pragma once
// BuyableItemRvButton: an overlay button that unlocks one island item behind a
// rewarded video. With an item instance it shows, and its video button is
// enabled, exactly while the item is not owned; without one it stays hidden.
// A watched video (its video button's onRewarded, wired to OnRvRewarded)
// unlocks the item.

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/framework/ads/rewarded_video_button.h"
#include "game/meta/items/meta_data.h"

class BuyableItemInstance;

class BuyableItemRvButton final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BuyableItemRvButton>& t);

  void Awake() override;

  BuyableItemInstance* Item() const { return item.Get(); }
  void SetItem(BuyableItemInstance* instance);
  void Refresh();
  void OnRvRewarded();
  void OnItemUnlocked(const std::shared_ptr<BuyableItem>& unlocked);

  std::shared_ptr<MetaData> metaData;

 private:
  engine::Ref<PelkoBase::RewardedVideoButton> _rvButton;
  engine::Ref<BuyableItemInstance> item;
  engine::ScopedConnection itemUnlocked;
};
