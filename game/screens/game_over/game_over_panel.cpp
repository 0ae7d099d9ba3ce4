/*
 * Works as a small state machine around gameOverView: Show picks the starting view by whether a
 * video is ready, and a failed video or the end of the countdown turns the revive view into the
 * game-over view. Click handlers ignore a press that belongs to the other view or comes from a
 * button already switched off. Answers leave as run events, except the retry, which goes out
 * through OnRetryClicked. No answer hides the panel here; that is left to whoever listens.
 */
#include "game/screens/game_over/game_over_panel.h"

#include "game/framework/run_events/run_events.h"
#include "game/framework/services/game_services.h"
#include "game/screens/screen_buttons.h"

namespace {

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

bool Interactable(const engine::Ref<engine::Button>& button) { return button && button->interactable; }

}  // namespace

void GameOverPanel::Describe(engine::TypeBuilder<GameOverPanel>& t) {
  t.Base<PelkoBase::BasePanel>();
  t.Field<&GameOverPanel::revive>("revive");
  t.Field<&GameOverPanel::gameOver>("gameOver");
  t.Field<&GameOverPanel::reviveAnimator>("reviveAnimator");
  t.Field<&GameOverPanel::reviveButton>("reviveButton");
  t.Field<&GameOverPanel::noThanksButton>("noThanksButton");
  t.Field<&GameOverPanel::retryButton>("retryButton");
  t.Method<&GameOverPanel::ReviveAnimDone>("ReviveAnimDone");
}

void GameOverPanel::Awake() {
  BindButton(reviveButton, this, &GameOverPanel::OnReviveClicked);
  BindButton(noThanksButton, this, &GameOverPanel::OnReviveContinueClicked);
  BindButton(retryButton, this, &GameOverPanel::OnRetryButton);
}

void GameOverPanel::Show() {
  BasePanel::Show();
  PelkoBase::PelkoAds* ads = GameServices::Of(GetRuntime()).Ads();
  const bool ready = ads && ads->IsRewardedVideoReady();
  ShowViews(ready);
  // An answer leaves its buttons switched off, so a panel that is shown again has to restore them.
  SetInteractable(reviveButton, true);
  SetInteractable(noThanksButton, true);
  SetInteractable(retryButton, true);
  if (ready) {
    ads->SuggestRewardedVideo(REVIVE_PLACEMENT);
  } else {
    // This start bypasses TurnToGameOver, so the event has to be raised here as well.
    RunEvents::Of(GetRuntime()).gameOverShown.Invoke();
  }
}

void GameOverPanel::Hide() {
  BasePanel::Hide();
  if (reviveAnimator) reviveAnimator->SetEnabled(true);
}

void GameOverPanel::ShowViews(bool offerRevive) {
  gameOverView = !offerRevive;
  if (revive) revive->SetActive(offerRevive);
  if (gameOver) gameOver->SetActive(!offerRevive);
}

void GameOverPanel::TurnToGameOver() {
  SetInteractable(reviveButton, false);
  SetInteractable(noThanksButton, false);
  ShowViews(false);
  RunEvents::Of(GetRuntime()).gameOverShown.Invoke();
}

void GameOverPanel::OnReviveClicked() {
  if (gameOverView || !Interactable(reviveButton)) return;
  SetInteractable(reviveButton, false);
  SetInteractable(noThanksButton, false);
  // With the animator stopped the countdown cannot run out during the video and turn the panel to
  // game over behind it.
  if (reviveAnimator) reviveAnimator->SetEnabled(false);
  PelkoBase::PelkoAds* ads = GameServices::Of(GetRuntime()).Ads();
  if (!ads) {
    RewardVideoFail();
    return;
  }
  // The callbacks may run after the panel is gone; the Ref lets them notice, where a captured raw
  // pointer would dangle.
  engine::Ref<GameOverPanel> self(this);
  ads->ShowRewardVideo(
      REVIVE_PLACEMENT,
      [self] {
        if (self) self->RewardVideoSuccess();
      },
      [self] {
        if (self) self->RewardVideoFail();
      });
}

void GameOverPanel::RewardVideoSuccess() { RunEvents::Of(GetRuntime()).reviveChosen.Invoke(); }

void GameOverPanel::RewardVideoFail() {
  // Whichever comes first, the failed video or the end of the countdown, turns the view; a later
  // one stops here and raises no second gameOverShown.
  if (gameOverView) return;
  TurnToGameOver();
}

void GameOverPanel::ReviveAnimDone() {
  if (gameOverView) return;
  TurnToGameOver();
}

void GameOverPanel::OnReviveContinueClicked() {
  if (gameOverView || !Interactable(noThanksButton)) return;
  SetInteractable(noThanksButton, false);
  SetInteractable(reviveButton, false);
  if (reviveAnimator) reviveAnimator->SetEnabled(false);
  RunEvents::Of(GetRuntime()).reviveDeclined.Invoke();
}

void GameOverPanel::OnRetryButton() {
  // The view is checked too, because Show makes the retry button interactable even while the
  // revive is offered.
  if (!gameOverView || !Interactable(retryButton)) return;
  SetInteractable(retryButton, false);
  OnRetryClicked.Invoke();
}
