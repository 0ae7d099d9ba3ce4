#pragma once
// MoneyPickupFeedback: the pair of money popups over the runner; gains go to
// the add popup, losses and changes of 0 to the subtract popup.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/player/pile/pickup_feedback_animator.h"

class MoneyPickupFeedback final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<MoneyPickupFeedback>& t) {
    t.Field<&MoneyPickupFeedback::addAnimator>("addAnimator");
    t.Field<&MoneyPickupFeedback::subtractAnimator>("subtractAnimator");
  }

  engine::Ref<PickupFeedbackAnimator> addAnimator;
  engine::Ref<PickupFeedbackAnimator> subtractAnimator;

  /// A money change of `value` thousands (negative for a loss).
  void Play(int value);
};
