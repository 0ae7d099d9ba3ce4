#pragma once
// Button: a Selectable that raises onClick when clicked.

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button final : public Selectable {
 public:
  static void Describe(TypeBuilder<Button>& t) { t.Base<Selectable>(); }

  void Click() override { onClick.Invoke(); }

  Event<> onClick;
};

}  // namespace engine
