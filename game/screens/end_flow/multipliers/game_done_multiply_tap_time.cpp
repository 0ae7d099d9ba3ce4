/*
 * A press freezes an animation, and the reward is read from the scene afterwards: the zone that is
 * active when the video succeeds decides the factor. Init has to run before each round, because it
 * switches on the animator that a press stopped and sets the button again.
 */
#include "game/screens/end_flow/multipliers/game_done_multiply_tap_time.h"

#include "engine/scene/scene_object.h"
#include "game/screens/end_flow/multipliers/bonus_multiply_value.h"
#include "game/screens/end_flow/multipliers/game_done_extra_multiplier.h"
#include "game/screens/end_flow/multipliers/multiplier_buttons.h"
#include "game/screens/screen_buttons.h"

void GameDoneMultiplyTapTime::Describe(engine::TypeBuilder<GameDoneMultiplyTapTime>& t) {
  t.Base<GameDoneMultiplyBase>();
  t.Field<&GameDoneMultiplyTapTime::claimBtn>("claimBtn");
}

void GameDoneMultiplyTapTime::Awake() {
  animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
  BindButton(claimBtn, this, &GameDoneMultiplyTapTime::OnClaimClicked);
}

void GameDoneMultiplyTapTime::Init() {
  GameDoneMultiplyBase::Init();
  ShowButton(claimBtn, VideoReady());
  if (animator) animator->SetEnabled(true);
}

void GameDoneMultiplyTapTime::OnClaimClicked() {
  if (claimBtn) claimBtn->SetInteractable(false);
  ShowVideo();
  // The pose must hold until RewardSuccess looks for the active zone; a running animator could
  // move on to another one during the video.
  if (animator) animator->SetEnabled(false);
  engine::SceneObject* parent = Owner().Parent();
  if (auto* block = parent ? parent->GetComponent<GameDoneExtraMultiplier>() : nullptr) block->HideNoThanks();
}

void GameDoneMultiplyTapTime::RewardSuccess() {
  const auto* zone = GetComponentInChildren<BonusMultiplyValue>();
  SetValue(zone ? zone->value : FACTOR_WITHOUT_ZONE);
}
