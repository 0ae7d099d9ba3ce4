/*
 * Stores a toggle's state, then updates its check mark, then raises the event, so handlers already
 * find isOn and the mark changed; setting an equal value does nothing.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace engine {

void Toggle::Describe(TypeBuilder<Toggle>& t) {
  t.Base<Selectable>();
  t.Field<&Toggle::isOn>("isOn");
  t.Field<&Toggle::graphic>("graphic");
}

void Toggle::SetIsOn(bool value) {
  if (value == isOn) return;
  SetIsOnWithoutNotify(value);
  onValueChanged.Invoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  isOn = value;
  ShowState();
}

void Toggle::ShowState() {
  if (Graphic* check = graphic.Get()) check->SetEnabled(isOn);
}

}  // namespace engine
