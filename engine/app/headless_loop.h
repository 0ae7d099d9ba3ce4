#pragma once

#include "engine/app/command_line.h"
#include "engine/scene/runtime.h"

namespace engine::app {

/// Runs frames at the fixed step until --frames have run, the game asks to
/// quit or a quit signal arrives. Returns false when the run could not go on.
bool RunHeadless(Runtime& runtime, const Options& options);

}  // namespace engine::app
