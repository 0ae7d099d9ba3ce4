#pragma once
// BuyableItemCard: one item of the end-of-level offer, with its icon, name and
// price. While the saved cash covers the price the card offers to buy it;
// otherwise it offers it behind a rewarded video, pressable while a video is
// ready (each time a video is offered, it is reported as suggested).
//
// ButtonClicked is raised with the item once it is owned through this card:
// bought at the price shown, or unlocked by a watched video. A purchase the
// catalogue refuses (the price changed since it was shown, the cash no longer
// covers it, the item is owned already) raises nothing: the card shows the
// current price and buttons again.

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scoped_connection.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/meta/items/buyable_item.h"
#include "game/meta/items/meta_data.h"

class BuyableItemCard final : public engine::Component {
 public:
  using ItemEvent = engine::Event<const std::shared_ptr<BuyableItem>&>;

  /// The placement of an item's video when the catalogue authors none for it.
  static constexpr const char* DEFAULT_RV_PLACEMENT = "UnlockItem";

  static void Describe(engine::TypeBuilder<BuyableItemCard>& t);

  void Awake() override;
  /// Refreshes, then follows the rewarded video's availability.
  void OnEnable() override;
  /// Stops following the video's availability, drops the item and hides both buttons.
  void OnDisable() override;

  /// Shows the item: its icon under iconRoot, its name, and "$ <price>" at the price now.
  void SetItem(std::shared_ptr<BuyableItem> item);
  /// Shows the buy button when the cash covers the price, else the video button.
  void Refresh();
  void OnBuy();
  void OnRvClicked();
  /// A watched video: the item is unlocked without payment.
  void OnRewarded();
  /// A video became available: a shown video button becomes pressable when one is ready.
  void PelkoAdsOnRewardVideoAvailabilityChanged(bool available);

  ItemEvent& ButtonClicked() { return buttonClicked; }
  const std::shared_ptr<BuyableItem>& Item() const { return item_; }
  /// The placement the item's video is shown and reported under.
  std::string RvPlacement() const;

  engine::Ref<engine::RectTransform> iconRoot;
  engine::Ref<engine::Text> title;  // the item's name; optional
  engine::Ref<engine::Text> price;
  engine::Ref<engine::Button> buyButton;
  engine::Ref<engine::Button> rvGetButton;
  std::shared_ptr<MetaData> metaData;

 private:
  void ShowIcon();
  void HideButtons();
  void OfferVideo();

  std::shared_ptr<BuyableItem> item_;
  int shownPrice_ = 0;  // what a purchase through the card is charged
  engine::ScopedConnection onAvailability_;
  ItemEvent buttonClicked;
};
