#pragma once
// The developer tools (development builds only): their types, and the
// persistent object that carries them in a running game.

namespace engine {
class Runtime;
}

void RegisterDebugTypes();

/// Adds the persistent "Debug Tools" object with the console options and the
/// screenshot tool.
void AddDebugTools(engine::Runtime& runtime);
