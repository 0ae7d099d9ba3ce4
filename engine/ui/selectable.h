#pragma once
// Selectable: base of the elements a finger presses (Button, Toggle).
//
// A finger that goes down on the selectable's area (the topmost raycast
// target under it is on its object or below) presses it; lifting that finger
// over the same area clicks it. A finger that moves away shows the normal
// tint again and clicks nothing unless it comes back before lifting. The
// selectable reacts only while it is interactable: its own flag and every
// CanvasGroup above it. The target graphic shows the normal, pressed or
// disabled tint (multiplied with its own colour).

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace engine {

class Graphic;

class Selectable : public Component {
 public:
  static void Describe(TypeBuilder<Selectable>& t);

  void OnEnable() override;
  void OnDisable() override;

  void SetInteractable(bool value) { interactable = value; }
  /// Its own flag, every enabled CanvasGroup above it, and active and enabled.
  bool IsInteractable() const;
  /// A finger holds it and is over it.
  bool IsPressed() const { return held_ && over_; }

  /// Writes the tint of the current state into the target graphic;
  /// groupsAllow: whether the CanvasGroups above let it interact.
  void ApplyTint(bool groupsAllow);

  // Called by the UI's finger routing only.
  void SetPressState(bool held, bool over) {
    held_ = held;
    over_ = over;
  }
  /// The finger that pressed it was lifted over it while it was interactable.
  virtual void Click() = 0;

  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor{1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

 private:
  bool OwnFlagsAllow() const { return interactable && IsActiveAndEnabled(); }

  bool held_ = false;
  bool over_ = false;
};

}  // namespace engine
