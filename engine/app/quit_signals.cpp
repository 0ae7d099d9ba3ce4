/*
 * The handler only sets a flag that the headless loop polls between frames, so shutdown work runs
 * outside the handler.
 */
#include "engine/app/quit_signals.h"

#include <csignal>

namespace engine::app {
namespace {

volatile std::sig_atomic_t quitSignal = 0;

void OnQuitSignal(int) { quitSignal = 1; }

}  // namespace

void InstallQuitSignalHandlers() {
  std::signal(SIGINT, OnQuitSignal);
  std::signal(SIGTERM, OnQuitSignal);
}

bool QuitSignalReceived() { return quitSignal != 0; }

}  // namespace engine::app
