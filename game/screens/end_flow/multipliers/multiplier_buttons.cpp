/*
 * Helpers that change the state of buttons and skip an empty reference, so callers need no check
 * of their own.
 */
#include "game/screens/end_flow/multipliers/multiplier_buttons.h"

#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"

void KeepAnimatorStateWhenDisabled(const engine::Ref<engine::Button>& button) {
  if (!button) return;
  if (auto* animator = button->GetComponent<engine::Animator>()) animator->keepStateOnDisable = true;
}

void ShowButton(const engine::Ref<engine::Button>& button, bool interactable) {
  if (!button) return;
  // Activating the object is separate from making it pressable: with interactable false the button
  // is still shown.
  button->Owner().SetActive(true);
  button->SetInteractable(interactable);
}

void SetInteractable(const std::vector<engine::Ref<engine::Button>>& buttons, bool interactable) {
  for (const engine::Ref<engine::Button>& button : buttons) {
    if (button) button->SetInteractable(interactable);
  }
}
