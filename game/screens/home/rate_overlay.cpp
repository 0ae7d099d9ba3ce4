/*
 * Binds both buttons in Awake; each handler ends in Hide, and the rate button first passes the
 * rating to the save manager.
 */
#include "game/screens/home/rate_overlay.h"

#include "game/app/save/save_game_manager.h"
#include "game/screens/screen_buttons.h"

void RateOverlay::Describe(engine::TypeBuilder<RateOverlay>& t) {
  t.Base<PelkoBase::BasePanel>();
  t.Field<&RateOverlay::rateButton>("rateButton");
  t.Field<&RateOverlay::laterButton>("laterButton");
}

void RateOverlay::Awake() {
  BindButton(rateButton, this, &RateOverlay::OnRateClicked);
  BindButton(laterButton, this, &RateOverlay::OnLaterClicked);
}

void RateOverlay::OnRateClicked() {
  // Without a save manager nothing is recorded, but the overlay still hides.
  if (SaveGameManager* save = SaveGameManager::Instance()) save->OnGameRated();
  Hide();
}

void RateOverlay::OnLaterClicked() { Hide(); }
