#pragma once

#include <string>

#include "engine/app/command_line.h"
#include "engine/app/error_watch.h"
#include "engine/scene/runtime.h"

namespace engine::app {

/// Opens the portrait window and runs frames on measured real time until the
/// window closes, the game asks to quit, --frames have run or a quit signal
/// arrives, then writes the --screenshot. Returns false when the run could not
/// go on: no window, a start that failed (an error line before Startup is
/// finished; the player is shown it, see ShowStartFailure, and the run ends at
/// once) or a screenshot that could not be written.
bool RunWindowed(Runtime& runtime, const Options& options, const ErrorWatch& errors, const std::string& program);

}  // namespace engine::app
