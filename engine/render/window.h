#pragma once
// Window: an SDL window with an OpenGL 3.3 core context, current on the
// calling thread. With SDL_VIDEODRIVER=offscreen it renders with no display.
// Headless runs make no window at all.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowDesc {
  int width = 540;  // window coordinates
  int height = 960;
  std::string title = "moneyrun";
  bool resizable = true;
  bool vsync = true;
  bool hidden = false;
};

class Window {
 public:
  /// nullptr, with an error log giving SDL's reason, when the video system,
  /// the window or a GL 3.3 core context cannot be made.
  static std::unique_ptr<Window> Create(const WindowDesc& desc);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  using EventHandler = std::function<void(const SDL_Event&)>;
  /// Passes every pending event to handler; returns false once the window was asked to close.
  bool PumpEvents(const EventHandler& handler = {});
  bool CloseRequested() const { return closeRequested_; }

  /// Presents the frame. With vertical sync off and a frame-rate limit set,
  /// first waits out the rest of the frame's time; so does vertical sync where
  /// there is no display to sync with (the offscreen driver), at the display's
  /// refresh rate or UNSYNCED_REFRESH_RATE.
  void Swap();

  /// Size of the GL framebuffer in pixels.
  IVec2 DrawableSize() const;
  /// 0 off, 1 every refresh, n every n refreshes (falls back to 1 where the driver refuses).
  void SetSwapInterval(int interval);
  int SwapInterval() const { return swapInterval_; }
  /// Frames per second Swap paces to when the swap interval is 0; 0 or less: no limit.
  void SetFrameRateLimit(int framesPerSecond) { frameRateLimit_ = framesPerSecond; }
  /// Whole hertz of the window's display; 0 when it does not say.
  int DisplayRefreshRate() const;

  SDL_Window* Handle() const { return window_; }
  void* GlContext() const { return context_; }

 private:
  static constexpr int UNSYNCED_REFRESH_RATE = 60;

  Window() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  int swapInterval_ = 0;
  int frameRateLimit_ = 0;
  bool closeRequested_ = false;
  bool displaySync_ = true;  // the swap can wait for a display refresh
  std::chrono::steady_clock::time_point lastSwap_{};
};

}  // namespace engine
