#pragma once
// ItemOfferPlayer: what the bot taps on the end-of-level item offer. Spending,
// it buys the cheapest card it can afford (the first card is always the
// cheaper), then taps "CONTINUE"; not spending, or with nothing affordable, it
// taps "NO THANKS" once that shows. It never takes a card's rewarded video.

#include "engine/ui/button.h"
#include "game/player/autoplay/autoplay_settings.h"

class BuyItemScreen;

class ItemOfferPlayer {
 public:
  explicit ItemOfferPlayer(const AutoplaySettings& settings) : spend_(settings.spend) {}

  /// The button to tap now; nullptr while none of the offer's buttons is pressable.
  engine::Button* Choose(const BuyItemScreen& offer) const;

 private:
  bool spend_;
};
