#pragma once
// The application shell: parses the command line, builds the runtime, hands it
// to the game, loads the first scene and runs the frames headless or in a window.
//
// Both kinds of run end by one rule: exit 1 when the run could not start or go
// on (content or data folder, the screenshot's folder, the window), when it
// logged an error line, or when its screenshot could not be written; exit 2 for
// a usage error; else 0. A windowed start that fails (an error line before the
// game finished its Startup) also tells the player in a message box and ends
// the run at once. Headless runs are silent: their audio kit opens no device.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/bot.h"
#include "engine/app/command_line.h"
#include "engine/scene/runtime.h"

namespace engine::app {

struct GameEntry {
  std::string programName = "moneyrun";
  /// The game's start-up: registers its types and services on a fresh runtime.
  std::function<void(Runtime&, const Options&)> setUp;
  /// The game's bot for --autoplay, made after setUp; without one --autoplay is a usage error.
  std::function<std::unique_ptr<Bot>(Runtime&, const Options&)> makeBot;
  /// The game's own flags, the bot's among them (see GameFlag).
  std::vector<GameFlag> flags;
};

/// Process exit codes.
enum ExitCode : int {
  kExitOk = 0,
  kExitFailed = 1,  // could not start or go on, logged an error line, or the screenshot was not written
  kExitUsage = 2,
};

/// Runs the program; returns the process exit code. With --autoplay the bot's
/// summary lines go to the standard output, each as its level ends.
int RunApplication(const std::vector<std::string>& args, const GameEntry& game);

}  // namespace engine::app
