/*
 * Creates the SDL window with its GL context, forwards events and paces frames. Create must finish
 * the context before it sets the swap interval, as SDL applies that to the current context.
 * SetSwapInterval, SetFrameRateLimit and the driver check made in Create decide whether Swap
 * sleeps before presenting.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <cstring>
#include <thread>

#include "engine/core/log.h"

namespace engine {

std::unique_ptr<Window> Window::Create(const WindowDesc& desc) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("Window: cannot start the video system: {}", SDL_GetError());
    return nullptr;
  }
  // Owned from here on, so each later failure return runs the destructor, which copes with a null
  // window or context and balances the subsystem start above.
  std::unique_ptr<Window> window(new Window());
  // SDL reads these attributes when it makes the window and context, so they come first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (desc.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (desc.hidden) flags |= SDL_WINDOW_HIDDEN;
  window->window_ = SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::max(desc.width, 1), std::max(desc.height, 1), flags);
  if (!window->window_) {
    Log::Error("Window: cannot create the window: {}", SDL_GetError());
    return nullptr;
  }
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) {
    Log::Error("Window: cannot create an OpenGL 3.3 core context: {}", SDL_GetError());
    return nullptr;
  }
  SDL_GL_MakeCurrent(window->window_, window->context_);
  const char* driver = SDL_GetCurrentVideoDriver();
  window->displaySync_ = !driver || std::strcmp(driver, "offscreen") != 0;
  window->SetSwapInterval(desc.vsync ? 1 : 0);
  window->lastSwap_ = std::chrono::steady_clock::now();
  return window;
}

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PumpEvents(const EventHandler& handler) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // A close event counts only for this window's id. The flag is never cleared here, so later
    // calls keep returning false; the handler still sees the event.
    if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
                                   event.window.windowID == SDL_GetWindowID(window_))) {
      closeRequested_ = true;
    }
    if (handler) handler(event);
  }
  return !closeRequested_;
}

void Window::Swap() {
  double period = 0.0;
  if (swapInterval_ == 0 && frameRateLimit_ > 0) {
    // A limit of 50 gives a period of 20 ms.
    period = 1.0 / frameRateLimit_;
  } else if (swapInterval_ > 0 && !displaySync_) {
    // No display to wait for: unpaced, the loop queues thousands of frames a
    // second in the driver and later stalls for seconds while they drain.
    const int refresh = DisplayRefreshRate();
    // Interval 2 on a 60 Hz display gives about 33.3 ms.
    period = swapInterval_ / static_cast<double>(refresh > 0 ? refresh : UNSYNCED_REFRESH_RATE);
  }
  if (period > 0.0) {
    const auto frame =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(period));
    // Measured from the last swap, so time spent on the frame counts towards the period; a late
    // frame does not sleep.
    std::this_thread::sleep_until(lastSwap_ + frame);
  }
  SDL_GL_SwapWindow(window_);
  lastSwap_ = std::chrono::steady_clock::now();
}

IVec2 Window::DrawableSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  if (width <= 0 || height <= 0) SDL_GetWindowSize(window_, &width, &height);
  return {std::max(width, 1), std::max(height, 1)};
}

void Window::SetSwapInterval(int interval) {
  interval = std::max(interval, 0);
  // Only intervals above 1 are retried; swapInterval_ then records 1, which Swap uses for pacing.
  if (SDL_GL_SetSwapInterval(interval) != 0 && interval > 1) {
    interval = 1;
    SDL_GL_SetSwapInterval(interval);
  }
  swapInterval_ = interval;
}

int Window::DisplayRefreshRate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // SDL reports 0 for an unspecified rate, the same value returned here when the query fails.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return std::max(mode.refresh_rate, 0);
}

}  // namespace engine
