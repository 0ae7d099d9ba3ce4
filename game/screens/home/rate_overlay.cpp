/*
 * Asks the store for a review flow on each showing and launches it once the player has agreed. The
 * flow and the tap may arrive in either order; each sets a flag, and Update acts when both are
 * set.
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
  BindButton(rateButton, this, &RateOverlay::OnRateNowClicked);
  BindButton(laterButton, this, &RateOverlay::OnLaterClicked);
}

void RateOverlay::Show() {
  BasePanel::Show();
  canReview = false;
  rateNowHasBeenClicked = false;
  LoadReview();
}

void RateOverlay::LoadReview() {
  // Numbers the request so that a late answer is dropped: after a second Show, showing is 2 and
  // the answer carrying 1 no longer matches.
  const unsigned request = ++showing;
  engine::Ref<RateOverlay> self(this);
  engine::StoreReview::Of(GetRuntime()).RequestReviewFlow([self, request](std::optional<engine::ReviewFlow> flow) {
    if (self) self->OnReviewLoaded(request, flow);
  });
}

void RateOverlay::OnReviewLoaded(unsigned request, std::optional<engine::ReviewFlow> flow) {
  if (request != showing || !flow) return;
  playReviewInfo = flow;
  canReview = true;
}

void RateOverlay::Update() {
  if (!canReview || !rateNowHasBeenClicked) return;
  if (SaveGameManager* save = SaveGameManager::Instance()) save->OnGameRated();
  // Both flags are cleared so that the next frame does not start a second routine.
  canReview = false;
  rateNowHasBeenClicked = false;
  engine::StartRoutine(*this, RateNowCo());
}

engine::Routine RateOverlay::RateNowCo() {
  reviewFlowDone = false;
  engine::Ref<RateOverlay> self(this);
  // playReviewInfo holds a value here, because canReview is set only after OnReviewLoaded has
  // stored one.
  engine::StoreReview::Of(GetRuntime()).LaunchReviewFlow(*playReviewInfo, [self](bool /*succeeded*/) {
    if (self) self->reviewFlowDone = true;
  });
  // Waits for the flow to end, not for its success, so the overlay closes either way.
  co_await engine::WaitUntil([this] { return reviewFlowDone; });
  playReviewInfo.reset();
  Hide();
  co_await engine::NextFrame();
}

void RateOverlay::OnRateNowClicked() { rateNowHasBeenClicked = true; }

void RateOverlay::OnLaterClicked() { Hide(); }
