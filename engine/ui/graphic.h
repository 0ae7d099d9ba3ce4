#pragma once
// Graphic: base of the UI elements that draw (Image, Text). It draws inside
// its object's RectTransform (added at Awake when missing) and is what
// fingers hit: the topmost raycast target under a finger wins.
// Animation clips drive "color.r", "color.g", "color.b" and "color.a".

#include <string_view>

#include "engine/anim/animated_property_sink.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace engine {

class RectTransform;
class UiPainter;

class Graphic : public Component, public AnimatedPropertySink {
 public:
  static void Describe(TypeBuilder<Graphic>& t);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// The object's RectTransform (added when missing).
  RectTransform& Rect();

  /// The colour's alpha, for fades; clamped to 0..1 (NaN gives 0).
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha);

  /// Multiplies color when drawn; the Selectable that uses this graphic sets it.
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  Color DrawnColor() const { return color * tint_; }

  /// Appends the element's shapes (the painter was begun for this element).
  virtual void Paint(UiPainter& painter) = 0;

  int FindAnimatedProperty(std::string_view name) const override;
  float GetAnimatedProperty(int id) const override;
  void SetAnimatedProperty(int id, float value) override;

  Color color{1.0f};
  bool raycastTarget = true;

 private:
  Color tint_{1.0f};
  Ref<RectTransform> rect_;
};

}  // namespace engine
