/*
 * Applies prizes, investment results and tax to the runner's money and shows them through
 * animation and haptics. Investments and tax share HandleInvestOutcome, which works in percent,
 * while prizes are plain amounts. The upper-body animation layer is faded in for a prize and out
 * again by DoneStockCelebrate.
 */
#include "engine/routines/routine.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tweens.h"
#include "game/player/character/character.h"
#include "game/player/player.h"
#include "game/player/player_money.h"
#include "game/presentation/haptics/haptic_manager.h"

namespace {
constexpr float LAYER_FADE_SECONDS = 0.25f;
constexpr float INVEST_HAPTIC_REPEAT_REAL_SECONDS = 0.1f;
}  // namespace

void Player::PickedUpMoney(int amount, UpdateMethod method) {
  if (money) money->Gain(amount, method);
}

bool Player::InstantDowngrade() const { return money && money->InstantDowngrade(); }

void Player::HandlePrizeWithAnimation(int value, const std::string& id) {
  // Comes before the animator check, so the prize counts even when there is no model to animate.
  if (money) money->TakePrize(value, id, UpdateMethod::Fast);
  engine::Animator* animator = Character() ? Character()->Animator() : nullptr;
  if (!animator) return;
  animator->Play(value > 0 ? "win" : "loose");
  SetAnimatorLayerWeight(0.0f, 1.0f);
}

void Player::OnStockCompleted(StockResult result) {
  if (const PlayerVars* vars = Vars()) wantedSpeed = vars->Speed();
  HandleInvestOutcome(result.result);
}

void Player::HandleInvestOutcome(float percent) {
  if (money) money->ApplyInvestOutcome(percent);
  // A result of exactly 0 gets the reaction and the light haptic of a loss.
  if (Character()) Character()->PlayWalkAndReact(percent > 0.0f);
  // The outcome is felt twice, the second a moment after the first.
  const HapticManager::HapticType haptic =
      percent > 0.0f ? HapticManager::HapticType::MEDIUM : HapticManager::HapticType::LIGHT;
  HapticManager::PlayHaptic(haptic);
  engine::Tweens::Of(GetRuntime())
      .DelayedCall(INVEST_HAPTIC_REPEAT_REAL_SECONDS, [haptic] { HapticManager::PlayHaptic(haptic); },
                   {.time = engine::TweenTime::Real, .target = this});
}

void Player::DoneStockCelebrate() { SetAnimatorLayerWeight(1.0f, 0.0f); }

void Player::SetAnimatorLayerWeight(float from, float to) {
  engine::Animator* animator = Character() ? Character()->Animator() : nullptr;
  if (!animator) return;
  // An outfit change can destroy the model during the fade, so the tween is bound to this animator
  // and not to the runner.
  const engine::Ref<engine::Animator> target(animator);
  const int layer = Character()->UPPER_BODY_LAYER;
  engine::Tweens::Of(GetRuntime())
      .Value(from, to, LAYER_FADE_SECONDS,
             [target, layer](float weight) {
               if (target) target->SetLayerWeight(layer, weight);
             },
             {.target = animator});
}

void Player::PayTax(float tax) { engine::StartRoutine(*this, TaxRoutine(tax)); }

engine::Routine Player::TaxRoutine(float tax) {
  co_await engine::WaitForSeconds(0.2f);
  PlaySound("tax");
  // The tax is a percentage with its sign: -30 on 200 leaves 140. Like an investment result, it
  // also lets the outfit drop at once.
  HandleInvestOutcome(tax);
}
