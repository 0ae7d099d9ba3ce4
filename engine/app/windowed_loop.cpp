/*
 * Runs the game in a window on measured time. Each pass hands the pending events to the renderer,
 * the game and the fingers, runs one runtime frame, saves the screenshot if this is the last
 * frame, and swaps. The function owns the window while the render system is given a raw pointer,
 * so both exits after a successful attach detach it before the window is destroyed.
 */
#include "engine/app/windowed_loop.h"

#include <SDL.h>

#include <chrono>
#include <optional>

#include "engine/app/quit_signals.h"
#include "engine/app/start_failure_box.h"
#include "engine/app/startup.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/input/fingers.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"

namespace engine::app {
namespace {

// Window events that the game sees as application messages.
void ForwardWindowEvent(Runtime& runtime, const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      runtime.SendApplicationPause(true);
      // Saving comes after the pause message, so preferences the game changes while handling it
      // can still be written.
      Preferences::Of(runtime).Save();
      break;
    case SDL_WINDOWEVENT_RESTORED:
      runtime.SendApplicationPause(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      runtime.SendApplicationFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      runtime.SendApplicationFocus(false);
      break;
    default:
      break;
  }
}

}  // namespace

bool RunWindowed(Runtime& runtime, const Options& options, const ErrorWatch& errors, const std::string& program) {
  WindowDesc desc;
  desc.width = options.windowWidth;
  desc.height = options.windowHeight;
  desc.title = program;
  std::unique_ptr<Window> window = Window::Create(desc);
  if (!window) {
    ShowStartFailure(program, errors.First(), nullptr);
    return false;
  }
  RenderSystem& render = RenderSystem::Of(runtime);
  if (!render.AttachWindow(window.get())) {
    ShowStartFailure(program, errors.First(), window->Handle());
    return false;
  }
  const Startup& startup = Startup::Of(runtime);
  Fingers& fingers = Fingers::Of(runtime);
  fingers.SetScreenSize(window->DrawableSize());
  fingers.SetDpi(Fingers::ReadDisplayDpi(0));

  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  std::optional<bool> screenshotSaved;
  // Without a frame limit this runs until a break. A limit of 0 skips the loop altogether, and a
  // requested screenshot is then taken after it.
  for (std::int64_t frame = 0; !options.frames || frame < *options.frames; ++frame) {
    const bool open = window->PumpEvents([&](const SDL_Event& event) {
      if (render.ProcessEvent(event)) return;
      ForwardWindowEvent(runtime, event);
      fingers.HandleSdlEvent(event);
    });
    // A quit the game requests during Frame is acted on here in the next pass, after that frame
    // has been saved and swapped.
    if (!open || runtime.QuitRequested() || QuitSignalReceived()) break;
    const Clock::time_point now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - last).count();
    last = now;
    // The first frame has no predecessor to measure, as last was set just before the loop, so it
    // gets a nominal step.
    runtime.Frame(frame == 0 ? 1.0 / 60.0 : elapsed);
    // The frame is drawn straight into the window: it can be read back only until the swap.
    const bool lastFrame = (options.frames && frame + 1 == *options.frames) || runtime.QuitRequested();
    if (lastFrame && !options.screenshot.empty()) screenshotSaved = render.SaveScreenshot(options.screenshot);
    window->Swap();
    // The count covers the whole life of the watch, so an error logged before the loop also ends
    // the run after its first frame, unless startup has finished by then.
    if (!startup.Finished() && errors.Errors() > 0) {
      // Whatever the window shows now (black, an empty sky) would tell the player nothing.
      ShowStartFailure(program, errors.First(), window->Handle());
      render.AttachWindow(nullptr);
      return false;
    }
  }
  // Closed from outside: the last frame has been swapped, what the window holds is saved.
  const bool saved =
      options.screenshot.empty() || (screenshotSaved ? *screenshotSaved : render.SaveScreenshot(options.screenshot));
  // Detaching has to follow the fallback screenshot above, which still reads from the window.
  render.AttachWindow(nullptr);
  return saved;
}

}  // namespace engine::app
