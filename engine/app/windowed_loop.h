#pragma once

#include "engine/app/command_line.h"
#include "engine/scene/runtime.h"

namespace engine::app {

/// Opens the portrait window and runs frames on measured real time until the
/// window closes, the game asks to quit, --frames have run or a quit signal
/// arrives. Returns false when no window could be opened.
bool RunWindowed(Runtime& runtime, const Options& options);

}  // namespace engine::app
