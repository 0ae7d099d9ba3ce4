#pragma once
// Button: a Selectable that raises onClick when clicked. Content wires onClick
// to the methods it calls (AuthoredEvent); code connects listeners to it.

#include "engine/scene/authored_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button final : public Selectable {
 public:
  static void Describe(TypeBuilder<Button>& t) {
    t.Base<Selectable>();
    t.Field<&Button::onClick>("onClick");
  }

  void Click() override { onClick.Invoke(); }

  AuthoredEvent onClick;
};

}  // namespace engine
