#pragma once
// SIGINT and SIGTERM ask for an orderly quit instead of killing the process.

namespace engine::app {

void InstallQuitSignalHandlers();
/// True once a quit signal arrived.
bool QuitSignalReceived();

}  // namespace engine::app
