/*
 * Answers the daily gift, the end-of-level gift and the idle earnings; both gift screens share one
 * private Choose and differ only in the free button passed to it.
 */
#include "game/player/autoplay/gift_player.h"

#include "game/player/autoplay/pressable.h"
#include "game/screens/gifts/daily_panel.h"
#include "game/screens/gifts/get_gift_screen.h"
#include "game/screens/rewards/idle_earnings_panel.h"

engine::Button* GiftPlayer::Choose(const DailyPanel& panel) const {
  return panel.gift ? Choose(*panel.gift, panel.gift->freeOpenBtn.Get()) : nullptr;
}

engine::Button* GiftPlayer::Choose(const GetGiftScreen& screen) const { return Choose(screen, nullptr); }

engine::Button* GiftPlayer::Choose(const IdleEarningsPanel& panel) const {
  return Pressable(panel.claimButton.Get()) ? panel.claimButton.Get() : nullptr;
}

engine::Button* GiftPlayer::Choose(const GiftScreen& screen, engine::Button* freeOpen) const {
  // A reward already won is collected before another opening is considered.
  for (engine::Button* next : {screen.continueBtn.Get(), screen.getButton.Get()}) {
    if (Pressable(next)) return next;
  }
  if (spend_ && Pressable(freeOpen)) return freeOpen;
  if (spend_ && videos_ && Pressable(screen.rvOpenButton.Get())) return screen.rvOpenButton.Get();
  // Reached when spending is off or no permitted way to open the box is pressable.
  return Pressable(screen.noThanks.Get()) ? screen.noThanks.Get() : nullptr;
}
