/*
 * Drives both button lists through ForEachButton, which hands the visitor a button, its side and
 * its place in the list. That place becomes the pair index in Init, so reordering a list changes
 * which pair each button stands for.
 */
#include "game/screens/collectibles/collectible_overlay.h"

#include "game/screens/screen_buttons.h"

void CollectibleOverlay::Describe(engine::TypeBuilder<CollectibleOverlay>& t) {
  t.Base<PelkoBase::BasePanel>();
  t.Field<&CollectibleOverlay::negButtons>("negButtons");
  t.Field<&CollectibleOverlay::posButtons>("posButtons");
  t.Field<&CollectibleOverlay::negativeCollectible>("negativeCollectible");
  t.Field<&CollectibleOverlay::positiveCollectible>("positiveCollectible");
  t.Field<&CollectibleOverlay::closeButton>("closeButton");
}

void CollectibleOverlay::Awake() { BindButton(closeButton, this, &CollectibleOverlay::OnCloseClicked); }

template <class Visit>
void CollectibleOverlay::ForEachButton(Visit visit) {
  for (const auto* side : {&negButtons, &posButtons}) {
    for (int i = 0; i < static_cast<int>(side->size()); ++i) {
      // An empty slot is skipped but keeps its number: with slot 1 empty, the others still stand
      // for pairs 0 and 2.
      if (CollectibleButton* button = (*side)[static_cast<std::size_t>(i)].Get())
        visit(*button, side == &negButtons, i);
    }
  }
}

void CollectibleOverlay::Show() {
  BasePanel::Show();
  if (initialized) {
    ForEachButton([](CollectibleButton& button, bool, int) { button.UpdateState(); });
    return;
  }
  ForEachButton([this](CollectibleButton& button, bool negative, int i) {
    if (negative) {
      button.Init(CollectibleButton::CollectType::Negative, negativeCollectible, i);
    } else {
      button.Init(CollectibleButton::CollectType::Positive, positiveCollectible, i);
    }
  });
  initialized = true;
}

void CollectibleOverlay::OnCloseClicked() {
  // Listeners run first, while the overlay is still shown; the buttons are then settled before
  // Hide.
  overlayClosed.Invoke();
  ForEachButton([](CollectibleButton& button, bool, int) { button.GoToNormal(); });
  Hide();
}
