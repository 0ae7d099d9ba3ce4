#pragma once
// BindButton: hooks a screen's method to one of its authored buttons.

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

/// Adds target->method as a click listener of the button; nothing when the
/// content sets no button (the screen then simply lacks that action).
template <class T>
void BindButton(const engine::Ref<engine::Button>& button, T* target, void (T::*method)()) {
  if (button) button->onClick.AddListener(engine::Listener<>::Bind(target, method));
}
