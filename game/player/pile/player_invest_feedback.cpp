/*
 * Turns an investment result into a signed percentage, writes it to both texts and triggers the
 * win or loss animation.
 */
#include "game/player/pile/player_invest_feedback.h"

#include <fmt/format.h>

#include <cmath>

#include "game/framework/utils/misc_math.h"

void PlayerInvestFeedback::Describe(engine::TypeBuilder<PlayerInvestFeedback>& t) {
  t.Field<&PlayerInvestFeedback::win>("win");
  t.Field<&PlayerInvestFeedback::loose>("loose");
  t.Field<&PlayerInvestFeedback::animator>("animator").RuntimeOnly();
}

void PlayerInvestFeedback::Awake() { animator = GetComponent<engine::Animator>(); }

std::string PlayerInvestFeedback::FormatResult(float result) {
  // The magnitude is rounded while the sign comes from the unrounded result, so -30.2 becomes 30
  // and prints as -30%.
  const float rounded = PelkoBase::MiscMath::RoundHalfToEven(std::abs(result));
  return fmt::format("{}{}%", result >= 0.0f ? "+" : "-", static_cast<long long>(rounded));
}

void PlayerInvestFeedback::Play(float result) {
  if (animator) animator->SetTrigger(result > 0.0f ? "win" : "loose");
  const std::string shown = FormatResult(result);
  if (win) win->text = shown;
  if (loose) loose->text = shown;
}
