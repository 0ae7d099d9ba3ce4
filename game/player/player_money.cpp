/*
 * Changes the player's money and shows the result. Pickups, losses and investment outcomes all end
 * in SetEarnings, which updates the earnings value first and the pile after it. Losses also leave
 * two marks for the frame checks: the id that a bankruptcy reports and the flag that decides
 * whether a downgrade waits for the pile.
 */
#include <algorithm>

#include "engine/routines/routine.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tweens.h"
#include "game/player/character/character.h"
#include "game/player/pile/money_pickup_feedback.h"
#include "game/player/pile/money_pile.h"
#include "game/player/pile/player_invest_feedback.h"
#include "game/player/player.h"

namespace {
constexpr float LAYER_FADE_SECONDS = 0.25f;
}  // namespace

void Player::HandlePrize(int value, const std::string& id, UpdateMethod method) {
  if (value < 0) {
    LoseMoney(-value, id, method);
  } else {
    PickedUpMoney(value, method);
  }
}

void Player::PickedUpMoney(int amount, UpdateMethod method) {
  SetEarnings(Earnings() + static_cast<float>(amount), method);
  if (moneyPickupFeedback) moneyPickupFeedback->Play(amount);
}

void Player::LoseMoney(int amount, const std::string& id, UpdateMethod method) {
  lastLooseMoneyId = id;
  // Losing 5 out of 3 leaves 0, not -2.
  SetEarnings(std::max(0.0f, Earnings() - static_cast<float>(amount)), method);
  if (moneyPickupFeedback) moneyPickupFeedback->Play(-amount);
  // After a money loss, outfit downgrades wait for the pile again.
  instantDowngrade = false;
}

void Player::HandlePrizeWithAnimation(int value, const std::string& id) {
  HandlePrize(value, id, UpdateMethod::Fast);
  engine::Animator* animator = character ? character->Animator() : nullptr;
  if (!animator) return;
  // A prize of exactly 0 plays the losing animation, although HandlePrize books it as a pickup.
  animator->Play(value > 0 ? "win" : "loose");
  SetAnimatorLayerWeight(0.0f, 1.0f);
}

void Player::OnStockCompleted(StockResult result) {
  if (const PlayerVars* vars = Vars()) wantedSpeed = vars->Speed();
  HandleInvestOutcome(result.result);
}

// Applies a percentage to the whole earnings: 200 becomes 150 at -25 and 300 at 50. The instant
// downgrade flag is set for gains too, and LoseMoney clears it.
void Player::HandleInvestOutcome(float percent) {
  // A loss beyond -100 % would make the money negative.
  SetEarnings(std::max(0.0f, Earnings() * (1.0f + percent / 100.0f)), UpdateMethod::Normal);
  if (investFeedback) investFeedback->Play(percent);
  if (character) character->PlayWalkAndReact(percent > 0.0f);
  // A loss downgrades the outfit without waiting for the pile.
  instantDowngrade = true;
}

void Player::DoneStockCelebrate() { SetAnimatorLayerWeight(1.0f, 0.0f); }

void Player::SetEarnings(float wealth, UpdateMethod method) {
  if (earnings) earnings->SetAndInvoke(wealth);
  if (moneyPile) moneyPile->UpdateOnChange(wealth, method);
}

void Player::SetAnimatorLayerWeight(float from, float to) {
  engine::Animator* animator = character ? character->Animator() : nullptr;
  if (!animator) return;
  // The fade may outlive the animator, so the callback tests this reference and uses a copied
  // layer index instead of reaching through the character.
  const engine::Ref<engine::Animator> target(animator);
  const int layer = character->UPPER_BODY_LAYER;
  engine::Tweens::Of(GetRuntime())
      .Value(
          from, to, LAYER_FADE_SECONDS,
          [target, layer](float weight) {
            if (target) target->SetLayerWeight(layer, weight);
          },
          {.target = animator});
}

engine::Routine Player::TaxRoutine(float tax) {
  co_await engine::WaitForSeconds(0.2f);
  PlaySound("tax");
  // The tax is a percentage, so a negative value takes money away.
  HandleInvestOutcome(tax);
}
