/*
 * Passes the same dt to every frame and checks for a quit before each; --frames 0 runs none.
 */
#include "engine/app/headless_loop.h"

#include "engine/app/quit_signals.h"

namespace engine::app {

bool RunHeadless(Runtime& runtime, const Options& options) {
  for (std::int64_t frame = 0; !options.frames || frame < *options.frames; ++frame) {
    if (runtime.QuitRequested() || QuitSignalReceived()) break;
    runtime.Frame(options.dt);
  }
  return true;
}

}  // namespace engine::app
