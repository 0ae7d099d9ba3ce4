/*
 * Turns the panel the UI shows into one button to tap, handing known panels to specialised players
 * and the rest to a timed fallback. A change of panel restarts the settling clock and resets the
 * end-flow and city players before anything is chosen, so neither carries state over from the
 * previous screen. A visible rating prompt is answered before the panel is looked at.
 */
#include "game/player/autoplay/screen_player.h"

#include <typeinfo>

#include "game/framework/ui/ui_manager.h"
#include "game/player/autoplay/pressable.h"
#include "game/screens/city/city_builder_reward_panel.h"
#include "game/screens/end_flow/game_done_panel.h"
#include "game/screens/game_over/game_over_panel.h"
#include "game/screens/gifts/daily_panel.h"
#include "game/screens/home/main_panel.h"
#include "game/screens/home/rate_overlay.h"
#include "game/screens/hud/ingame_panel.h"
#include "game/screens/rewards/idle_earnings_panel.h"

ScreenPlayer::ScreenPlayer(const AutoplaySettings& settings)
    : revive_(settings.revive), videos_(settings.videos), endFlow_(settings), gifts_(settings), city_(settings) {}

engine::Button* ScreenPlayer::Choose(PelkoBase::UiManager& ui, std::int64_t frame, bool reviveLeft) {
  PelkoBase::BasePanel* panel = ui.GetCurrentPanel();
  if (panel != screen_) {
    screen_ = panel;
    screenSince_ = frame;
    endFlow_.Reset();
    city_.Reset();
  }
  // The rating prompt sits over the home panel and holds the level load until it closes.
  RateOverlay* rate = nullptr;
  if (ui.TryGetOverlay(rate) && rate->IsVisible()) return rate->laterButton.Get();
  if (!panel) return nullptr;
  // The exact dynamic type is compared, so a class derived from one of these panels would fall
  // through to OnUnknown. The null check has to come first, because typeid on a dereferenced null
  // pointer to a polymorphic class throws.
  const std::type_info& type = typeid(*panel);
  if (type == typeid(MainPanel)) return city_.Choose(static_cast<MainPanel&>(*panel));
  if (type == typeid(IngamePanel)) return nullptr;
  if (type == typeid(PelkoBase::Meta::CityBuilderRewardPanel))
    return city_.Choose(static_cast<PelkoBase::Meta::CityBuilderRewardPanel&>(*panel));
  if (type == typeid(GameOverPanel)) return OnGameOver(static_cast<GameOverPanel&>(*panel), reviveLeft);
  if (type == typeid(GameDonePanel)) return endFlow_.Choose(static_cast<GameDonePanel&>(*panel), frame);
  if (type == typeid(DailyPanel)) return gifts_.Choose(static_cast<DailyPanel&>(*panel));
  if (type == typeid(IdleEarningsPanel)) return gifts_.Choose(static_cast<IdleEarningsPanel&>(*panel));
  return OnUnknown(*panel, frame);
}

engine::Button* ScreenPlayer::OnGameOver(GameOverPanel& panel, bool reviveLeft) const {
  if (panel.InGameOverView()) return panel.retryButton.Get();
  // A revive is a rewarded video: it needs both answers.
  if (revive_ && videos_ && reviveLeft && Pressable(panel.reviveButton.Get())) return panel.reviveButton.Get();
  return panel.noThanksButton.Get();
}

engine::Button* ScreenPlayer::OnUnknown(PelkoBase::BasePanel& panel, std::int64_t frame) {
  // A panel first seen at frame 100 gets its first tap at frame 190 at the earliest, since 189 -
  // 100 is still below 90.
  if (frame - screenSince_ < UNKNOWN_SCREEN_FRAMES) return nullptr;
  buttons_.clear();
  panel.Owner().GetComponentsInChildren(buttons_);
  for (engine::Button* button : buttons_) {
    if (Pressable(button)) return button;
  }
  return nullptr;
}
