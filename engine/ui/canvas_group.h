#pragma once
// CanvasGroup: alpha and input flags for its object and everything below it.
// Nested groups multiply their alphas; either flag off anywhere above wins.
// Animation clips drive "alpha".

#include <string_view>

#include "engine/anim/animated_property_sink.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace engine {

class CanvasGroup final : public Component, public AnimatedPropertySink {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& t);

  void OnEnable() override;
  void OnDisable() override;

  /// Clamped to 0..1 (NaN gives 0). Alpha 0 still blocks fingers; turn blocksRaycasts off for that.
  void SetAlpha(float value);

  int FindAnimatedProperty(std::string_view name) const override { return name == "alpha" ? 0 : -1; }
  float GetAnimatedProperty(int /*id*/) const override { return alpha; }
  void SetAnimatedProperty(int /*id*/, float value) override { SetAlpha(value); }

  float alpha = 1.0f;
  /// Off: buttons and toggles below do not react and show their disabled tint.
  bool interactable = true;
  /// Off: fingers pass through the elements below to whatever lies under them.
  bool blocksRaycasts = true;
};

}  // namespace engine
