/*
 * Draws a time left without storing it: the gauge moves only when SetTimeLeft is called again. One
 * flag, claimable, switches the button, the plate and the text together, so they cannot disagree.
 * The fill is worked out separately, from the ratio of the two arguments.
 */
#include "game/screens/city/ui_claim_gauge.h"

#include <algorithm>

#include "game/framework/ui/set_active.h"
#include "game/screens/screen_buttons.h"

namespace PelkoBase::Meta {

void UIClaimGauge::Describe(engine::TypeBuilder<UIClaimGauge>& t) {
  t.Field<&UIClaimGauge::claimButton>("claimButton");
  t.Field<&UIClaimGauge::claimDisabled>("claimDisabled");
  t.Field<&UIClaimGauge::gauge>("gauge");
  t.Field<&UIClaimGauge::remainingTime>("remainingTime");
  t.Field<&UIClaimGauge::timeOverText>("timeOverText");
}

void UIClaimGauge::Awake() { BindButton(claimButton, this, &UIClaimGauge::OnClaimClicked); }

void UIClaimGauge::SetTimeLeft(TimeSpan timeLeft, int claimDuration) {
  // Every part counts, the days too: a span of a whole day is not "ready to claim".
  const bool claimable = TimeFormatter::Split(timeLeft).IsZero();
  SetActive(claimButton, claimable);
  SetActive(claimDisabled, !claimable);
  if (gauge) {
    const double left = std::chrono::duration<double>(timeLeft).count();
    // With 900 seconds left of 3600 the fill is 1 - 0.25 = 0.75. More time left than the duration
    // gives a negative fill, which the clamp turns to 0.
    const double fill = claimDuration > 0 ? 1.0 - left / claimDuration : 1.0;
    gauge->fillAmount = static_cast<float>(std::clamp(fill, 0.0, 1.0));
  }
  if (remainingTime) remainingTime->text = claimable ? timeOverText : TimeFormatter{}.Format(timeLeft);
}

}  // namespace PelkoBase::Meta
