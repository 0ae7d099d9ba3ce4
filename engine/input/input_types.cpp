/*
 * Adds the finger switch and the three finger receiver components to the type registry, one call
 * per type.
 */
#include "engine/input/input_types.h"

#include "engine/input/finger_receiver.h"
#include "engine/input/touch_input.h"

namespace engine {

void RegisterInputTypes() {
  Registry().Add<TouchInput>();
  Registry().Add<FingerDownReceiver>();
  Registry().Add<FingerUpdateReceiver>();
  Registry().Add<FingerUpReceiver>();
}

}  // namespace engine
