/*
 * Each enabling starts a new offer: OnEnable resets the state and chooses between the free button
 * and the video. Both ways of opening meet in OnOpenGiftRewarded, which hides the two open buttons
 * and opens the box. Every way out then goes through CloseToHome.
 */
#include "game/screens/gifts/daily_gift.h"

#include "game/app/config/remote_config.h"
#include "game/framework/ui/ui_manager.h"
#include "game/meta/items/shown_island.h"
#include "game/screens/home/main_panel.h"
#include "game/screens/screen_buttons.h"

void DailyGift::Describe(engine::TypeBuilder<DailyGift>& t) {
  t.Base<GiftScreen>();
  t.Field<&DailyGift::freeOpenBtn>("freeOpenBtn");
}

void DailyGift::Awake() {
  BindButton(freeOpenBtn, this, &DailyGift::OnFreeOpenClicked);
  BindButton(rvOpenButton, this, &DailyGift::OnRvOpenClicked);
  BindButton(getButton, this, &DailyGift::OnGetClicked);
  BindButton(continueBtn, this, &DailyGift::OnContinueClicked);
  BindButton(noThanks, this, &DailyGift::OnNoThanksClicked);
}

void DailyGift::OnEnable() {
  ResetOffer();
  const bool free = RemoteConfig::Of(GetRuntime()).DailyBonusIsFree();
  if (freeOpenBtn) freeOpenBtn->Owner().SetActive(free);
  // Hiding comes before OfferVideo, so that it cannot undo the video offer.
  if (rvOpenButton) rvOpenButton->Owner().SetActive(false);
  if (!free) OfferVideo();
  if (noThanks) noThanks->Owner().SetActive(true);
}

void DailyGift::OnFreeOpenClicked() {
  if (noThanks) noThanks->Owner().SetActive(false);
  OnOpenGiftRewarded();
}

void DailyGift::OnRvOpenClicked() { PlayOpenVideo(); }

void DailyGift::OnOpenGiftRewarded() {
  if (freeOpenBtn) freeOpenBtn->Owner().SetActive(false);
  if (rvOpenButton) rvOpenButton->Owner().SetActive(false);
  OpenBox();
}

void DailyGift::OnGetClicked() {
  // When TakeReward returns false the gift stays open, and the player can still leave through the
  // continue button.
  if (TakeReward()) CloseToHome();
}

void DailyGift::OnContinueClicked() {
  // There may be no shown island; the return home happens either way.
  if (IslandFocus* island = ShownIsland::Of(GetRuntime()).Get()) island->Focus(false);
  CloseToHome();
}

void DailyGift::OnNoThanksClicked() { CloseToHome(); }

void DailyGift::CloseToHome() {
  Close();
  // Without a UI manager the gift still closes, but no home panel is shown.
  if (PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance()) ui->ShowPanel<MainPanel>();
}
