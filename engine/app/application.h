#pragma once
// The application shell: parses the command line, builds the runtime, hands it
// to the game, loads the first scene and runs the frames headless or in a window.

#include <functional>
#include <string>
#include <vector>

#include "engine/app/command_line.h"
#include "engine/scene/runtime.h"

namespace engine::app {

struct GameEntry {
  std::string programName = "moneyrun";
  /// The game's start-up: registers its types and services on a fresh runtime.
  std::function<void(Runtime&, const Options&)> setUp;
};

/// Process exit codes.
enum ExitCode : int {
  kExitOk = 0,
  kExitFailed = 1,  // missing content folder, or the run logged an error line
  kExitUsage = 2,
};

/// Runs the program; returns the process exit code.
int RunApplication(const std::vector<std::string>& args, const GameEntry& game);

}  // namespace engine::app
