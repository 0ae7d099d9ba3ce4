/*
 * Presents one item and turns a press into a purchase or an unlock through the catalogue. SetItem
 * fills in icon, name and price but leaves the buttons to Refresh, so a caller sets the item
 * before enabling the card or refreshes afterwards. The price is remembered when shown and is the
 * one handed to the purchase. Success goes out through buttonClicked; refusal leads back to
 * Refresh.
 */
#include "game/screens/item_offer/buyable_item_card.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/app/save/save_game_manager.h"
#include "game/framework/services/game_services.h"
#include "game/screens/end_flow/multipliers/rewarded_video.h"
#include "game/screens/screen_buttons.h"

void BuyableItemCard::Describe(engine::TypeBuilder<BuyableItemCard>& t) {
  t.Field<&BuyableItemCard::iconRoot>("iconRoot");
  t.Field<&BuyableItemCard::title>("title");
  t.Field<&BuyableItemCard::price>("price");
  t.Field<&BuyableItemCard::buyButton>("buyButton");
  t.Field<&BuyableItemCard::rvGetButton>("rvGetButton");
  t.Field<&BuyableItemCard::metaData>("metaData");
}

void BuyableItemCard::Awake() {
  BindButton(buyButton, this, &BuyableItemCard::OnBuy);
  BindButton(rvGetButton, this, &BuyableItemCard::OnRvClicked);
}

void BuyableItemCard::OnEnable() {
  Refresh();
  if (PelkoBase::PelkoAds* ads = GameServices::Of(GetRuntime()).Ads())
    onAvailability_ = ads->RewardVideoAvailabilityChanged.Connect(
        engine::Listener<bool>::Bind(this, &BuyableItemCard::PelkoAdsOnRewardVideoAvailabilityChanged));
}

void BuyableItemCard::OnDisable() {
  onAvailability_.Reset();
  // Cleared before Refresh, which hides both buttons when there is no item.
  item_ = nullptr;
  Refresh();
}

void BuyableItemCard::SetItem(std::shared_ptr<BuyableItem> item) {
  item_ = std::move(item);
  ShowIcon();
  const SaveGameManager* save = SaveGameManager::Instance();
  // Stored rather than read again in OnBuy, so the player is not charged an amount the card did
  // not show.
  shownPrice_ = item_ && save ? item_->Price(*save) : 0;
  if (title) title->SetText(item_ ? item_->ItemName() : std::string());
  if (price) price->SetText(fmt::format("$ {0}", shownPrice_));
}

void BuyableItemCard::ShowIcon() {
  if (!iconRoot) return;
  std::vector<engine::Ref<engine::SceneObject>> old;
  // The children are copied to references first, because destroying them may change the list being
  // walked. The check below skips a child that is already gone.
  for (const auto& child : iconRoot->Owner().Children()) old.emplace_back(child.get());
  for (const engine::Ref<engine::SceneObject>& child : old) {
    if (child) GetRuntime().Destroy(*child);
  }
  // The canvas draws in screen space and holds no 3D model: the icon is the item's
  // picture, rendered from the same model (tools/content/make_items.py).
  if (!item_ || !item_->iconSprite) return;
  engine::SceneObject& icon = GetRuntime().CreateChild(iconRoot->Owner(), "Icon");
  auto& rect = icon.AddComponent<engine::RectTransform>();
  // Anchors from corner to corner with a zero size delta stretch the picture over the whole of
  // iconRoot.
  rect.SetAnchorMin({0.0f, 0.0f});
  rect.SetAnchorMax({1.0f, 1.0f});
  rect.SetSizeDelta({0.0f, 0.0f});
  auto& image = icon.AddComponent<engine::Image>();
  image.sprite = item_->iconSprite;
  // The picture takes no taps, so it cannot block a control beneath it.
  image.raycastTarget = false;
}

void BuyableItemCard::HideButtons() {
  if (buyButton) buyButton->Owner().SetActive(false);
  if (rvGetButton) rvGetButton->Owner().SetActive(false);
}

void BuyableItemCard::Refresh() {
  const SaveGameManager* save = SaveGameManager::Instance();
  if (!item_ || !metaData || !save) {
    HideButtons();
    return;
  }
  const bool affordable = metaData->CanBuyItem(*item_, *save);
  // Exactly one of the two buttons is active from here on, as both follow the same flag.
  if (buyButton) buyButton->Owner().SetActive(affordable);
  if (rvGetButton) rvGetButton->Owner().SetActive(!affordable);
  if (!affordable) OfferVideo();
}

void BuyableItemCard::OfferVideo() {
  if (!rvGetButton) return;
  const bool ready = RewardedVideoReady(GetRuntime());
  // With no video ready the button stays visible but cannot be pressed until an availability event
  // brings the card back here.
  rvGetButton->SetInteractable(ready);
  if (!ready) return;
  if (PelkoBase::PelkoAds* ads = GameServices::Of(GetRuntime()).Ads()) ads->SuggestRewardedVideo(RvPlacement());
}

void BuyableItemCard::PelkoAdsOnRewardVideoAvailabilityChanged(bool available) {
  // A hidden video button means the video is not on offer, so nothing may be reported as suggested
  // for it.
  if (!available || !rvGetButton || !rvGetButton->Owner().ActiveInHierarchy()) return;
  OfferVideo();
}

void BuyableItemCard::OnRvClicked() {
  if (!item_) return;
  ShowRewardedVideoFor(*this, RvPlacement(), &BuyableItemCard::OnRewarded, &BuyableItemCard::Refresh);
}

void BuyableItemCard::OnBuy() {
  SaveGameManager* save = SaveGameManager::Instance();
  if (!item_ || !metaData || !save) return;
  // A local copy is needed because listeners can deactivate the card, as BuyItemScreen does, and
  // OnDisable then clears item_ while the event is still passing the item on.
  const std::shared_ptr<BuyableItem> item = item_;
  // Hidden before the purchase so that no second press can follow; the Refresh after a refusal
  // brings the right button back.
  HideButtons();
  // If the card shows 100 and the item now costs 120, the call gets 100 and answers PriceChanged.
  // SetItem then stores 120, and only another press agrees to it.
  switch (metaData->BuyItem(item, shownPrice_, *save)) {
    case PurchaseResult::Bought:
      buttonClicked.Invoke(item);
      return;
    case PurchaseResult::PriceChanged:
      SetItem(item);  // shows the price it costs now
      break;
    default:
      break;
  }
  Refresh();
}

void BuyableItemCard::OnRewarded() {
  SaveGameManager* save = SaveGameManager::Instance();
  if (!item_ || !metaData || !save) return;
  const std::shared_ptr<BuyableItem> item = item_;
  HideButtons();
  // A refused unlock raises no event and puts the buttons back according to the current save.
  if (metaData->UnlockItem(item, *save)) {
    buttonClicked.Invoke(item);
  } else {
    Refresh();
  }
}

std::string BuyableItemCard::RvPlacement() const {
  // No item, no placement and an empty placement name all fall back to the default, so the result
  // is not empty.
  const RewardedVideoPlacement* placement = item_ ? item_->RvAddPlacement() : nullptr;
  return placement && !placement->Placement().empty() ? placement->Placement() : DEFAULT_RV_PLACEMENT;
}
