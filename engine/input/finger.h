#pragma once
// Finger: one touch, or the held left mouse button, as the Fingers service
// tracks it for one frame.
//
// Screen positions are window pixels with (0, 0) at the bottom-left and y up,
// the screen space of engine::Camera.

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

struct Finger {
  /// The lowest number no other finger used when this one went down; kept while it is down.
  int index = 0;
  /// The device's own id (an SDL finger id, Fingers::MOUSE_SOURCE, or a scripted id).
  std::int64_t source = 0;
  Vec2 screenPosition{0.0f};
  /// Where the finger was in the previous frame; its press position in the frame it went down.
  Vec2 lastScreenPosition{0.0f};
  Vec2 startScreenPosition{0.0f};
  /// Real time (Clock::RealTime) at which it went down.
  double startTime = 0.0;
  bool wentDown = false;  // pressed in this frame
  bool wentUp = false;    // released in this frame (its last frame)

  Vec2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
};

}  // namespace engine
