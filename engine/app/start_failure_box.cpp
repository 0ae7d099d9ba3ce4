#include "engine/app/start_failure_box.h"

#include <SDL.h>
#include <fmt/format.h>

#include <string_view>

#include "engine/core/log.h"

namespace engine::app {

void ShowStartFailure(const std::string& program, const std::string& reason, SDL_Window* parent) {
  const bool ownVideo = SDL_WasInit(SDL_INIT_VIDEO) == 0;
  if (ownVideo && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Warning("{}: no display for the message box ({}); it would have said: {}", program, SDL_GetError(), reason);
    return;
  }
  // These drivers have no screen. Asked anyway, SDL fails over a window of
  // theirs, but with no parent it tries the desktop's own dialogs.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy") {
    Log::Warning("{}: the {} video driver shows no message box; it would have said: {}", program, driver, reason);
  } else {
    const std::string text =
        fmt::format("{} could not start.\n\n{}\n\nThe log on the standard error has the details.", program, reason);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, program.c_str(), text.c_str(), parent) != 0) {
      Log::Warning("{}: cannot show the message box ({}); it would have said: {}", program, SDL_GetError(), reason);
    }
  }
  if (ownVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine::app
