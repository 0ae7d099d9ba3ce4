/*
 * Switches the panel between a revive offer and a game-over view and sends the player's answers
 * out as events. Show picks the view by whether a rewarded video is ready. The button handlers
 * then test two flags, gameOverView for the view that is up and choiceMade for an answer already
 * given, and drop any press that does not fit.
 */
#include "game/screens/end_flow/game_over_panel.h"

#include "engine/core/log.h"
#include "game/framework/run_events/run_events.h"
#include "game/framework/services/game_services.h"
#include "game/screens/screen_buttons.h"

void GameOverPanel::Describe(engine::TypeBuilder<GameOverPanel>& t) {
  t.Base<PelkoBase::BasePanel>();
  t.Field<&GameOverPanel::reviveView>("reviveView");
  t.Field<&GameOverPanel::gameOverViewRoot>("gameOverView");
  t.Field<&GameOverPanel::reviveButton>("reviveButton");
  t.Field<&GameOverPanel::noThanksButton>("noThanksButton");
  t.Field<&GameOverPanel::retryButton>("retryButton");
}

void GameOverPanel::Awake() {
  BindButton(reviveButton, this, &GameOverPanel::OnReviveClicked);
  BindButton(noThanksButton, this, &GameOverPanel::OnNoThanksClicked);
  BindButton(retryButton, this, &GameOverPanel::OnRetryButton);
}

void GameOverPanel::Show() {
  // Cleared before a view appears, since a value left from an earlier showing would make the
  // handlers ignore their buttons.
  choiceMade = false;
  BasePanel::Show();
  PelkoBase::PelkoAds* ads = GameServices::Of(GetRuntime()).Ads();
  if (ads && ads->IsRewardedVideoReady()) {
    ShowReviveView();
  } else {
    ShowGameOverView();
  }
}

void GameOverPanel::ShowReviveView() {
  gameOverView = false;
  if (reviveView) reviveView->SetActive(true);
  if (gameOverViewRoot) gameOverViewRoot->SetActive(false);
}

void GameOverPanel::ShowGameOverView() {
  gameOverView = true;
  if (reviveView) reviveView->SetActive(false);
  if (gameOverViewRoot) gameOverViewRoot->SetActive(true);
  // Goes out on each switch to this view, whether Show found no video or a revive video failed, so
  // it is not raised while the revive is still on offer.
  RunEvents::Of(GetRuntime()).gameOverShown.Invoke();
}

// Each offer takes one answer: a second press while a video plays does nothing.
void GameOverPanel::OnReviveClicked() {
  if (choiceMade || gameOverView) return;
  choiceMade = true;
  PelkoBase::PelkoAds* ads = GameServices::Of(GetRuntime()).Ads();
  if (!ads) {
    OnReviveVideoFailed();
    return;
  }
  // The video may outlive the panel, so the callbacks hold a Ref and test it before they call
  // back.
  engine::Ref<GameOverPanel> self(this);
  ads->ShowRewardVideo(
      REVIVE_PLACEMENT,
      [self] {
        if (self) self->OnReviveVideoDone();
      },
      [self] {
        if (self) self->OnReviveVideoFailed();
      });
}

void GameOverPanel::OnReviveVideoDone() { RunEvents::Of(GetRuntime()).reviveChosen.Invoke(); }

void GameOverPanel::OnReviveVideoFailed() { ShowGameOverView(); }

void GameOverPanel::OnNoThanksClicked() {
  if (choiceMade || gameOverView) return;
  choiceMade = true;
  // The panel does not change its view here; what follows a decline is up to the event's
  // listeners.
  RunEvents::Of(GetRuntime()).reviveDeclined.Invoke();
}

void GameOverPanel::OnRetryButton() {
  if (!gameOverView || choiceMade) return;
  choiceMade = true;
  OnRetryClicked.Invoke();
}
