/*
 * Picks one button per call in a fixed order, continue first, then a card's buy button when
 * spending, then the refusal, so repeated calls walk through the offer.
 */
#include "game/player/autoplay/item_offer_player.h"

#include "game/player/autoplay/pressable.h"
#include "game/screens/item_offer/buy_item_screen.h"

engine::Button* ItemOfferPlayer::Choose(const BuyItemScreen& offer) const {
  if (Pressable(offer.continueBtn.Get())) return offer.continueBtn.Get();
  if (spend_) {
    for (const engine::Ref<BuyableItemCard>& card : {offer.firstCard, offer.secondCard}) {
      if (card && Pressable(card->buyButton.Get())) return card->buyButton.Get();
    }
  }
  return Pressable(offer.noThanks.Get()) ? offer.noThanks.Get() : nullptr;
}
