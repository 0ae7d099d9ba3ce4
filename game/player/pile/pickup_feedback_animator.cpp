/*
 * Keeps a running sum of money changes and replays the popup with it; Awake finds the text and the
 * animator that Play then drives, and either may be missing.
 */
#include "game/player/pile/pickup_feedback_animator.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

void PickupFeedbackAnimator::Describe(engine::TypeBuilder<PickupFeedbackAnimator>& t) {
  t.Field<&PickupFeedbackAnimator::text>("text").RuntimeOnly();
  t.Field<&PickupFeedbackAnimator::animator>("animator").RuntimeOnly();
}

void PickupFeedbackAnimator::Awake() {
  text = GetComponentInChildren<engine::TextMesh>(true);
  animator = GetComponent<engine::Animator>();
}

void PickupFeedbackAnimator::Play(int value) {
  const double now = GetRuntime().GetClock().Time();
  // The window runs from the latest call: changes of 10, 5 and 5 at 0.0, 0.3 and 0.6 s reach +20k,
  // since 0.6 is within 0.3 + 0.4.
  if (now > lastPickupTime + SUM_WINDOW) count = 0;
  count += value;
  if (text) text->text = fmt::format("{}{}k", count > 0 ? "+" : "-", std::abs(count));
  if (animator) animator->SetTrigger("play");
  lastPickupTime = static_cast<float>(now);
}

std::string PickupFeedbackAnimator::Text() const { return text ? text->text : std::string(); }
