#pragma once
// Tells a player at the screen that the program could not start.

#include <string>

struct SDL_Window;

namespace engine::app {

/// Shows SDL's error message box naming the reason, over `parent` (nullptr:
/// on its own), and returns once the player closed it. Under the offscreen and
/// dummy video drivers, or with no display at all, there is no screen to show
/// it on: a warning line says so instead.
void ShowStartFailure(const std::string& program, const std::string& reason, SDL_Window* parent);

}  // namespace engine::app
