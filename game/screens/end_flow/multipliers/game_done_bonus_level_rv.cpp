/*
 * Runs the offer of a bonus level for a rewarded video and records the answer in two flags that
 * can be polled. Show clears both and readies the button; a decline or a failed video sets done,
 * while a watched one sets accepted and raises goToBonusLevel instead.
 */
#include "game/screens/end_flow/multipliers/game_done_bonus_level_rv.h"

#include "game/framework/ads/pelko_ads.h"
#include "game/framework/services/game_services.h"
#include "game/screens/screen_buttons.h"

void GameDoneBonusLevelRv::Describe(engine::TypeBuilder<GameDoneBonusLevelRv>& t) {
  t.Field<&GameDoneBonusLevelRv::bonusLevelRvButton>("bonusLevelRvButton");
  t.Field<&GameDoneBonusLevelRv::noThanksButton>("noThanksButton");
  t.Field<&GameDoneBonusLevelRv::goToBonusLevel>("goToBonusLevel");
  t.Field<&GameDoneBonusLevelRv::RvId>("RvId");
}

void GameDoneBonusLevelRv::Awake() {
  BindButton(bonusLevelRvButton, this, &GameDoneBonusLevelRv::OnPlayBonusLevelClicked);
  BindButton(noThanksButton, this, &GameDoneBonusLevelRv::OnNoThanksClicked);
}

void GameDoneBonusLevelRv::Show() {
  Owner().SetActive(true);
  done = false;
  accepted = false;
  PelkoBase::PelkoAds* ads = GameServices::Of(GetRuntime()).Ads();
  // Without an ads service or a ready video the offer still shows, but the play button cannot be
  // pressed and a decline is the answer left.
  if (bonusLevelRvButton) bonusLevelRvButton->interactable = ads && ads->IsRewardedVideoReady();
  if (ads) ads->SuggestRewardedVideo(RvId);
}

void GameDoneBonusLevelRv::Hide() { Owner().SetActive(false); }

void GameDoneBonusLevelRv::OnPlayBonusLevelClicked() {
  // Locked before the video starts, so a second press cannot request another one.
  if (bonusLevelRvButton) bonusLevelRvButton->interactable = false;
  PelkoBase::PelkoAds* ads = GameServices::Of(GetRuntime()).Ads();
  // Readiness is asked again because it may have changed since Show.
  if (!ads || !ads->IsRewardedVideoReady()) return;
  engine::Ref<GameDoneBonusLevelRv> self(this);
  ads->ShowRewardVideo(
      RvId,
      [self] {
        if (GameDoneBonusLevelRv* offer = self.Get()) offer->RewardSuccess();
      },
      [self] {
        if (GameDoneBonusLevelRv* offer = self.Get()) offer->done = true;
      });
}

void GameDoneBonusLevelRv::OnNoThanksClicked() { done = true; }

void GameDoneBonusLevelRv::RewardSuccess() {
  // Set before the value is raised, so a listener called by SetAndInvoke already sees the offer as
  // accepted.
  accepted = true;
  if (goToBonusLevel) goToBonusLevel->SetAndInvoke(true);
}
