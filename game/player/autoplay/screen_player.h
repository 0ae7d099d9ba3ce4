#pragma once
// ScreenPlayer: which button the bot taps on the screen the UI shows, as a
// player would: "LATER" on the rating prompt; on the game-over panel "REVIVE"
// (when revives and videos are both accepted and the level has revives left)
// or "NO THANKS", and "RETRY" in its game-over view; the end-of-level panel
// through its EndFlowPlayer; and on a screen it does not know, once it has
// settled for UNKNOWN_SCREEN_FRAMES, the first button it offers, so the game
// goes on. The in-run panel needs no tap; the home panel only for the city
// builder, and the city's reward panel, through the CityPlayer.

#include <cstdint>
#include <vector>

#include "engine/ui/button.h"
#include "game/player/autoplay/autoplay_settings.h"
#include "game/player/autoplay/city_player.h"
#include "game/player/autoplay/end_flow_player.h"
#include "game/player/autoplay/gift_player.h"

class GameOverPanel;

namespace PelkoBase {
class BasePanel;
class UiManager;
}  // namespace PelkoBase

class ScreenPlayer {
 public:
  /// Frames a screen is left to settle before the bot taps a button it does not know.
  static constexpr int UNKNOWN_SCREEN_FRAMES = 90;

  explicit ScreenPlayer(const AutoplaySettings& settings);

  /// The button to tap at `frame`; nullptr when the finger belongs to the run.
  engine::Button* Choose(PelkoBase::UiManager& ui, std::int64_t frame, bool reviveLeft);
  /// The button last chosen was tapped at `frame`.
  void Tapped(std::int64_t frame) { endFlow_.Tapped(frame); }
  CityPlayer& City() { return city_; }

 private:
  engine::Button* OnGameOver(GameOverPanel& panel, bool reviveLeft) const;
  engine::Button* OnUnknown(PelkoBase::BasePanel& panel, std::int64_t frame);

  bool revive_;
  bool videos_;
  EndFlowPlayer endFlow_;
  GiftPlayer gifts_;
  CityPlayer city_;
  std::vector<engine::Button*> buttons_;  // scratch list of an unknown screen's buttons
  const void* screen_ = nullptr;          // the panel last looked at
  std::int64_t screenSince_ = 0;
};
