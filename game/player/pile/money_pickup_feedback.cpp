/*
 * Routes a money change to one of two popups; a missing popup is skipped.
 */
#include "game/player/pile/money_pickup_feedback.h"

void MoneyPickupFeedback::Play(int value) {
  PickupFeedbackAnimator* popup = value <= 0 ? subtractAnimator.Get() : addAnimator.Get();
  if (popup) popup->Play(value);
}
