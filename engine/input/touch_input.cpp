#include "engine/input/touch_input.h"

#include "engine/input/fingers.h"

namespace engine {

void TouchInput::Describe(TypeBuilder<TouchInput>& /*t*/) {}

void TouchInput::OnEnable() { Fingers::Of(GetRuntime()).SetEnabled(true); }

// FindService: while the runtime tears down, no service is built anew.
void TouchInput::OnDisable() {
  if (Fingers* fingers = GetRuntime().FindService<Fingers>()) fingers->SetEnabled(false);
}

}  // namespace engine
