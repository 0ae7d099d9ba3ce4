/*
 * Mirrors one building's data into texts and buttons, and turns a click on either button into a
 * purchase. Refresh reads everything anew from the item and stores nothing, so it can be called at
 * any time; OnBuyClicked uses it too, before telling listeners.
 */
#include "game/meta/city/ui_city_map_item_card.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/number_format.h"

namespace PelkoBase::Meta {

void UiCityMapItemCard::Describe(engine::TypeBuilder<UiCityMapItemCard>& t) {
  t.Field<&UiCityMapItemCard::item>("item");
  t.Field<&UiCityMapItemCard::nameText>("nameText");
  t.Field<&UiCityMapItemCard::priceText>("priceText");
  t.Field<&UiCityMapItemCard::unlockButton>("unlockButton");
  t.Field<&UiCityMapItemCard::upgradeButton>("upgradeButton");
  t.Field<&UiCityMapItemCard::maxedText>("maxedText");
}

void UiCityMapItemCard::Awake() {
  // An unset button yields an empty connection, so a card may have just one of the two or neither.
  const auto listen = [this](const engine::Ref<engine::Button>& button) {
    return button ? button->onClick.Connect(engine::Listener<>::Bind(this, &UiCityMapItemCard::OnBuyClicked))
                  : engine::ScopedConnection();
  };
  unlockClicked = listen(unlockButton);
  upgradeClicked = listen(upgradeButton);
}

void UiCityMapItemCard::OnEnable() { Refresh(); }

void UiCityMapItemCard::Update() { Refresh(); }

void UiCityMapItemCard::Refresh() {
  if (!item) return;
  const CityMapItemData& data = item->Data();
  const bool locked = !data.IsUnlocked();
  const bool maxed = data.IsMaxLevel();
  if (nameText) nameText->SetText(data.Name());
  if (priceText) {
    // The prices are asked for only below the top level, where there is still something to buy.
    priceText->SetText(maxed ? maxedText : engine::FormatGrouped(locked ? data.UnlockPrice() : data.UpgradePrice()));
  }
  if (unlockButton) {
    // Unlock and upgrade exclude each other: the first shows while locked, the second once
    // unlocked and below the top level.
    unlockButton->Owner().SetActive(locked);
    unlockButton->SetInteractable(data.IsEnoughCurrency());
  }
  if (upgradeButton) {
    upgradeButton->Owner().SetActive(!locked && !maxed);
    upgradeButton->SetInteractable(data.IsEnoughCurrencyForUpgrade());
  }
}

void UiCityMapItemCard::OnBuyClicked() {
  if (!item) return;
  CityMapItemData& data = item->Data();
  // Both buttons share this handler, so the building's state at the click decides what is bought,
  // not the button pressed.
  const bool paid = data.IsUnlocked() ? data.Upgrade() : data.Unlock();
  Refresh();
  // Raised only when the purchase went through, and after the refresh, so listeners see the card
  // in its new state.
  if (paid) bought.Invoke();
}

}  // namespace PelkoBase::Meta
