/*
 * Init arms the claim button, a press plays the video, and the factor 2 is published by the
 * success callback alone; a failed video publishes 1 through the inherited RewardFail.
 */
#include "game/screens/end_flow/multipliers/game_done_multiply_basic.h"

#include "game/screens/end_flow/multipliers/multiplier_buttons.h"
#include "game/screens/screen_buttons.h"

void GameDoneMultiplyBasic::Describe(engine::TypeBuilder<GameDoneMultiplyBasic>& t) {
  t.Base<GameDoneMultiplyBase>();
  t.Field<&GameDoneMultiplyBasic::claimBtn>("claimBtn");
}

void GameDoneMultiplyBasic::Awake() {
  KeepAnimatorStateWhenDisabled(claimBtn);
  BindButton(claimBtn, this, &GameDoneMultiplyBasic::OnClaimClicked);
}

void GameDoneMultiplyBasic::Init() {
  GameDoneMultiplyBase::Init();
  ShowButton(claimBtn, VideoReady());
}

void GameDoneMultiplyBasic::OnClaimClicked() {
  if (claimBtn) claimBtn->SetInteractable(false);
  ShowVideo();
}
