#pragma once
// The developer tools (development builds only): their types, and the
// persistent object that carries them in a running game.

#include <functional>

namespace engine {
class Runtime;
}

void RegisterDebugTypes();

/// Adds the persistent "Debug Tools" object with the console options and the
/// screenshot tool; the console's reload runs `restartRun` (see VeskConsoleOptions::SetRestartRun).
void AddDebugTools(engine::Runtime& runtime, std::function<void()> restartRun);
