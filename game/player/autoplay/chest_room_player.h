#pragma once
// ChestRoomPlayer: what the bot taps in the chest room. It opens a closed
// chest while it holds keys (the first one it finds), takes note of a won
// item's full-screen panel, watches the more-keys video when the keys are
// spent and it may spend (--spend yes, videos accepted, a video ready), and
// otherwise leaves through next.

#include "engine/ui/button.h"
#include "game/player/autoplay/autoplay_settings.h"

class ChestRoom;

class ChestRoomPlayer {
 public:
  explicit ChestRoomPlayer(const AutoplaySettings& settings) : watch_(settings.spend && settings.videos) {}

  /// The shown chest room, when there is one.
  static ChestRoom* Shown();
  /// The button to tap; nullptr while nothing is pressable (the reveal, a chest opening, a video).
  engine::Button* Choose(const ChestRoom& room) const;

 private:
  bool watch_;
};
