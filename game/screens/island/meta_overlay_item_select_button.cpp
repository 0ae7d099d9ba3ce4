/*
 * Redraws the whole button from its slot on each SetSlot, keeping no other display state. Clicks
 * leave through one static event that passes the button itself, so a single listener can serve
 * many buttons and read Slot() from the sender.
 */
#include "game/screens/island/meta_overlay_item_select_button.h"

#include <string>

#include "engine/scene/runtime.h"

void MetaOverlayItemSelectButton::Describe(engine::TypeBuilder<MetaOverlayItemSelectButton>& t) {
  t.Field<&MetaOverlayItemSelectButton::_button>("_button");
  t.Field<&MetaOverlayItemSelectButton::iconRoot>("iconRoot");
  t.Field<&MetaOverlayItemSelectButton::quantityCounter>("quantityCounter");
}

void MetaOverlayItemSelectButton::Awake() {
  if (_button) _button->onClick.AddListener(engine::Listener<>::Bind(this, &MetaOverlayItemSelectButton::OnClicked));
}

void MetaOverlayItemSelectButton::OnClicked() { Clicked.Invoke(*this); }

void MetaOverlayItemSelectButton::SetSlot(std::optional<PlayerInventory::Slot> value) {
  slot = std::move(value);
  Refresh();
}

void MetaOverlayItemSelectButton::Refresh() {
  if (iconRoot) {
    // The old icon goes first; otherwise icons would pile up under iconRoot with each refresh.
    for (std::size_t i = iconRoot->ChildCount(); i-- > 0;) GetRuntime().Destroy(iconRoot->Child(i));
  }
  const BuyableItem* item = slot ? slot->Item().get() : nullptr;
  if (_button) _button->SetInteractable(item != nullptr);
  if (iconRoot) iconRoot->SetActive(item != nullptr);
  if (item && iconRoot && item->Icon()) GetRuntime().Instantiate(*item->Icon(), {.parent = iconRoot.Get()});
  // A non-null item implies that slot holds a value, so reading the quantity is valid here.
  // Quantity 1 hides the counter, 2 shows "2".
  const bool counted = item && slot->Quantity() >= 2;
  if (quantityCounter) {
    quantityCounter->Owner().SetActive(counted);
    if (counted) quantityCounter->SetText(std::to_string(slot->Quantity()));
  }
}
