#pragma once
// PickupFeedbackAnimator: one floating money popup ("+25k"). Changes that come
// within 0.4 s of the previous one add up in the same popup.

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class PickupFeedbackAnimator final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PickupFeedbackAnimator>& t);

  /// Seconds within which a new change adds to the popup shown.
  static constexpr float SUM_WINDOW = 0.4f;

  /// Adds `value` (thousands; negative for a loss) to the popup and plays it.
  void Play(int value);

  int Count() const { return count; }
  /// The text shown; "" before the first Play or without a text.
  std::string Text() const;

  void Awake() override;

 private:
  engine::Ref<engine::TextMesh> text;
  engine::Ref<engine::Animator> animator;
  float lastPickupTime = -1.0e9f;
  int count = 0;
};
