#include "game/screens/end_flow/multipliers/game_done_bonus_level_rv.h"

#include "engine/scene/scene_object.h"
#include "game/screens/end_flow/multipliers/rewarded_video.h"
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
  const bool ready = RewardedVideoReady(GetRuntime());
  if (bonusLevelRvButton) bonusLevelRvButton->SetInteractable(ready);
  if (PelkoBase::PelkoAds* ads = GameServices::Of(GetRuntime()).Ads()) ads->SuggestRewardedVideo(RvId);
}

void GameDoneBonusLevelRv::Hide() { Owner().SetActive(false); }

void GameDoneBonusLevelRv::OnPlayBonusLevelClicked() {
  if (bonusLevelRvButton) bonusLevelRvButton->SetInteractable(false);
  if (RewardedVideoReady(GetRuntime())) {
    ShowRewardedVideoFor(*this, RvId, &GameDoneBonusLevelRv::RewardSuccess, &GameDoneBonusLevelRv::RewardFail);
  }
}

void GameDoneBonusLevelRv::RewardSuccess() {
  accepted = true;
  if (goToBonusLevel) goToBonusLevel->SetAndInvoke(true);
}

void GameDoneBonusLevelRv::RewardFail() { done = true; }

void GameDoneBonusLevelRv::OnNoThanksClicked() { done = true; }
