#pragma once
// What the multiplier games do to their buttons.

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/button.h"

/// The button's animator (on its object) keeps its pose while the button is
/// disabled, so a pressed button does not jump back to its rest pose.
void KeepAnimatorStateWhenDisabled(const engine::Ref<engine::Button>& button);

/// Shows the button; it can be pressed when interactable.
void ShowButton(const engine::Ref<engine::Button>& button, bool interactable);

/// Every live button of the list can, or cannot, be pressed.
void SetInteractable(const std::vector<engine::Ref<engine::Button>>& buttons, bool interactable);
