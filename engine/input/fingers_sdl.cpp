// The SDL side of Fingers: touch and mouse events into raw finger input.

#include <SDL.h>

#include "engine/input/fingers.h"

namespace engine {

// SDL window coordinates run top-down; screen space runs bottom-up.
Vec2 Fingers::FromWindowPoint(float x, float y) const { return {x, static_cast<float>(screenSize_.y) - y}; }

// Positions are converted with the screen size known when the event arrives, so a resize affects
// later events and not those already queued.
bool Fingers::HandleSdlEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& touch = event.tfinger;
      // This touch was made from the mouse, which the mouse cases below already handle.
      if (touch.touchId == SDL_MOUSE_TOUCHID) return false;
      // SDL gives touches as fractions of the window. At 1080 x 1920, a touch at (0.5, 0.25) is
      // window point (540, 480) and screen position (540, 1440).
      const Vec2 at =
          FromWindowPoint(touch.x * static_cast<float>(screenSize_.x), touch.y * static_cast<float>(screenSize_.y));
      if (event.type == SDL_FINGERDOWN) Press(touch.fingerId, at);
      if (event.type == SDL_FINGERMOTION) Move(touch.fingerId, at);
      if (event.type == SDL_FINGERUP) Release(touch.fingerId, at);
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& button = event.button;
      // Drops mouse events made from touches, and the other buttons.
      if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return false;
      const Vec2 at = FromWindowPoint(static_cast<float>(button.x), static_cast<float>(button.y));
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        Press(MOUSE_SOURCE, at);
      } else {
        Release(MOUSE_SOURCE, at);
      }
      return true;
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& motion = event.motion;
      // Motion without the left button held is hovering, which has no finger to move.
      if (motion.which == SDL_TOUCH_MOUSEID || !(motion.state & SDL_BUTTON_LMASK)) return false;
      Move(MOUSE_SOURCE, FromWindowPoint(static_cast<float>(motion.x), static_cast<float>(motion.y)));
      return true;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return false;
      SetScreenSize({event.window.data1, event.window.data2});
      return true;
    default:
      return false;
  }
}

float Fingers::ReadDisplayDpi(int displayIndex) {
  float diagonal = 0.0f;
  // The 0 given on failure lies below MIN_DPI, so SetDpi turns it into FALLBACK_DPI.
  if (SDL_GetDisplayDPI(displayIndex, &diagonal, nullptr, nullptr) != 0) return 0.0f;
  return diagonal;
}

}  // namespace engine
