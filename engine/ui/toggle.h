#pragma once
// Toggle: a Selectable with an on/off state that each click flips. Its
// graphic (the check mark) is enabled exactly while it is on.

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;

class Toggle final : public Selectable {
 public:
  static void Describe(TypeBuilder<Toggle>& t);

  void OnEnable() override {
    Selectable::OnEnable();
    ShowState();
  }

  bool IsOn() const { return isOn; }
  /// Raises onValueChanged when the state changes.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);

  void Click() override { SetIsOn(!isOn); }

  bool isOn = false;
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

 private:
  void ShowState();
};

}  // namespace engine
