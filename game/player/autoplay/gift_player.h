#pragma once
// GiftPlayer: what the bot taps on the gift screens and the idle-earnings
// panel. With --spend yes it opens the box (the free button, or the video
// button when videos are accepted and a video is ready), takes the reward and
// continues after an item; otherwise, and whenever the box cannot be opened,
// it answers "no thanks". The idle earnings are always claimed: the claim is
// the panel's only way out. While a video plays or the box opens nothing is
// pressable, and the bot waits.

#include "engine/ui/button.h"
#include "game/player/autoplay/autoplay_settings.h"

class DailyPanel;
class GetGiftScreen;
class GiftScreen;
class IdleEarningsPanel;

class GiftPlayer {
 public:
  explicit GiftPlayer(const AutoplaySettings& settings) : spend_(settings.spend), videos_(settings.videos) {}

  engine::Button* Choose(const DailyPanel& panel) const;
  engine::Button* Choose(const GetGiftScreen& screen) const;
  engine::Button* Choose(const IdleEarningsPanel& panel) const;

 private:
  engine::Button* Choose(const GiftScreen& screen, engine::Button* freeOpen) const;

  bool spend_;
  bool videos_;
};
