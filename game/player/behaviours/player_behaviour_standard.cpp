/*
 * Plays outfit changes as timed effects with two independent tweens. An upgrade in state Ingame
 * runs a spin sequence that swaps the outfit half way; a downgrade cancels that spin, swaps at
 * once and may slow the clock. changingTo names the outfit a spin will bring and is cleared when
 * the swap happens or is cancelled. The second tween brings the time scale back, and OnDestroy
 * completes it if it is still active.
 */
#include "game/player/behaviours/player_behaviour_standard.h"

#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "game/app/tuning/variables.h"
#include "game/framework/ui/ui_manager.h"
#include "game/player/character/character.h"
#include "game/player/player.h"
#include "game/screens/hud/title_overlay.h"

void PlayerBehaviourStandard::Describe(engine::TypeBuilder<PlayerBehaviourStandard>& t) {
  t.Base<PlayerBehaviour>();
  t.Field<&PlayerBehaviourStandard::upgradeRotTime>("upgradeRotTime").Range(0, 1);
}

// The time return has no target on purpose: it must outlive this behaviour's
// handle long enough for OnDestroy to complete it, or the game would stay
// almost stopped after a level load during the hold.
void PlayerBehaviourStandard::OnDestroy() {
  if (HoldingTime()) engine::Tweens::Of(GetRuntime()).Kill(timeReturn_, true);
}

void PlayerBehaviourStandard::UpgradeOutfit(int outfitIndex, bool /*instant*/) {
  upgradeRotTime = 0.0f;
  Character* character = CurrentCharacter();
  if (!character) return;
  const GameState state = CurrentState();
  if (state == GameState::Start || state == GameState::Revived) {
    character->SetOutFit(outfitIndex);
    return;
  }
  if (state != GameState::Ingame) return;

  const float duration = variables ? variables->player.upgradeDuration : 0.0f;
  engine::Tweens& tweens = engine::Tweens::Of(GetRuntime());
  // Without this, the half-way callback of the earlier spin could still put its outfit on after
  // the new request.
  tweens.Kill(spin_);
  // The old outfit stays on for the first half of the spin while the runner keeps asking for the
  // new one; this mark stops those requests from restarting the spin each frame.
  changingTo = outfitIndex;
  const engine::TweenHandle progress = tweens.Value(0.0f, 1.0f, duration, [this](float t) { ApplySpin(t); },
                                                    {.ease = engine::Ease::Linear, .target = this});
  spin_ = tweens.Sequence({.target = this, .onComplete = [this] { FaceForward(); }})
              .Insert(0.0f, progress)
              .InsertCallback(duration * 0.5f, [this, outfitIndex] { SwapOutfitMidSpin(outfitIndex); })
              .Handle();
}

void PlayerBehaviourStandard::DowngradeOutfit(int outfitIndex, bool instant) {
  Character* character = CurrentCharacter();
  if (!character) return;
  // An upgrade still spinning would put the higher outfit back on half way.
  engine::Tweens::Of(GetRuntime()).Kill(spin_);
  changingTo = -1;
  // The killed spin may have stopped at any angle, and its completion callback can't be relied on
  // to straighten the character.
  FaceForward();
  character->SetOutFit(outfitIndex);
  if (!player || player->Earnings() <= 0.0f) return;
  Show(fxDowngrade);
  ShowTitle(false);
  if (!instant) HoldTime();
}

bool PlayerBehaviourStandard::HoldingTime() const { return engine::Tweens::Of(GetRuntime()).IsActive(timeReturn_); }

void PlayerBehaviourStandard::ApplySpin(float progress) {
  upgradeRotTime = progress;
  Character* character = CurrentCharacter();
  if (!character || !variables) return;
  // The curve's value counts full turns: 0.25 gives a yaw of 90 degrees.
  const float yaw = variables->player.upgradeRotation.Evaluate(upgradeRotTime) * 360.0f;
  character->GetTransform().SetLocalRotation(engine::EulerDegrees(engine::Vec3(0.0f, yaw, 0.0f)));
}

void PlayerBehaviourStandard::FaceForward() {
  if (Character* character = CurrentCharacter()) character->GetTransform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
}

void PlayerBehaviourStandard::SwapOutfitMidSpin(int outfitIndex) {
  // The new outfit goes on now, so nothing is pending even though the second half of the spin
  // still runs.
  changingTo = -1;
  if (Character* character = CurrentCharacter()) character->SetOutFit(outfitIndex);
  Show(fxUpgrade);
  ShowTitle(true);
}

void PlayerBehaviourStandard::ShowTitle(bool upgrade) {
  PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance();
  Character* character = CurrentCharacter();
  if (!ui || !character) return;
  TitleOverlay* overlay = nullptr;
  if (upgrade) {
    overlay = ui->ShowOverlay<UpgradeOverlay>();
    ui->HideOverlay<DowngradeOverlay>();
  } else {
    overlay = ui->ShowOverlay<DowngradeOverlay>();
    ui->HideOverlay<UpgradeOverlay>();
  }
  // Both callers set the outfit before calling ShowTitle, so the title is read after the change.
  if (overlay) overlay->SetTitle(character->GetCurrentTitle(), &GetTransform());
}

void PlayerBehaviourStandard::HoldTime() {
  engine::Clock& clock = GetRuntime().GetClock();
  // An ad that stopped the game owns the time scale until it closes.
  if (clock.TimeScale() == 0.0f) return;
  engine::Tweens& tweens = engine::Tweens::Of(GetRuntime());
  // A second downgrade during a hold drops the pending return and starts the full hold again.
  tweens.Kill(timeReturn_);
  heldScale_ = DOWNGRADE_TIME_SCALE;
  clock.SetTimeScale(heldScale_);
  // The tween runs on real time because game time is nearly stopped: at a scale of 0.001, a 0.15 s
  // delay in game time would last 150 real seconds.
  timeReturn_ =
      tweens.Value(DOWNGRADE_TIME_SCALE, 1.0f, DOWNGRADE_RETURN_SECONDS, [this](float scale) { ReturnTime(scale); },
                   {.ease = engine::Ease::InOutExpo, .delay = DOWNGRADE_HOLD_SECONDS, .time = engine::TweenTime::Real});
}

void PlayerBehaviourStandard::ReturnTime(float scale) {
  engine::Clock& clock = GetRuntime().GetClock();
  // Exact comparison works as an ownership test because heldScale_ is updated together with each
  // write to the clock.
  if (clock.TimeScale() != heldScale_) {
    // Someone else set the time scale since (an ad holding it at 0): theirs stands.
    engine::Tweens::Of(GetRuntime()).Kill(timeReturn_);
    return;
  }
  heldScale_ = scale;
  clock.SetTimeScale(scale);
}
