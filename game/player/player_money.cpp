#include "game/player/player_money.h"

#include <algorithm>
#include <utility>

#include "game/player/pile/money_pickup_feedback.h"
#include "game/player/pile/money_pile.h"
#include "game/player/pile/player_invest_feedback.h"

void PlayerMoney::Attach(Parts attached) { parts = std::move(attached); }

float PlayerMoney::Money() const { return parts.earnings ? parts.earnings->Value() : 0.0f; }

void PlayerMoney::Set(float wealth, UpdateMethod method) {
  if (parts.earnings) parts.earnings->SetAndInvoke(wealth);
  if (parts.pile) parts.pile->UpdateOnChange(wealth, method);
}

void PlayerMoney::Gain(int amount, UpdateMethod method) {
  Set(Money() + static_cast<float>(amount), method);
  if (parts.pickupFeedback) parts.pickupFeedback->Play(amount);
}

void PlayerMoney::Lose(int amount, const std::string& id, UpdateMethod method) {
  lastLossId = id;
  Set(std::max(0.0f, Money() - static_cast<float>(amount)), method);
  if (parts.pickupFeedback) parts.pickupFeedback->Play(-amount);
  // After a money loss, outfit downgrades wait for the pile again.
  instantDowngrade = false;
}

void PlayerMoney::TakePrize(int value, const std::string& id, UpdateMethod method) {
  if (value < 0) {
    Lose(-value, id, method);
  } else {
    Gain(value, method);
  }
}

void PlayerMoney::ApplyInvestOutcome(float percent) {
  // A loss beyond -100 % would make the money negative.
  Set(std::max(0.0f, Money() * (1.0f + percent / 100.0f)), UpdateMethod::Normal);
  if (parts.investFeedback) parts.investFeedback->Play(percent);
  // A loss downgrades the outfit without waiting for the pile.
  instantDowngrade = true;
}
