/*
 * Simulates one finger that drags the runner towards a wanted offset, keeping its position and
 * whether it is down from frame to frame.
 */
#include "game/player/autoplay/steering_finger.h"

#include <algorithm>
#include <cmath>

engine::app::BotTouch SteeringFinger::Steer(const Inputs& inputs) {
  if (!down_) return PutDown(inputs);
  // Sideways units per pixel: 4 units per inch at 160 dpi and time scale 1 give 0.025, so a move
  // of 0.3 takes 12 pixels.
  const float perPixel = inputs.timeScale * inputs.unitsPerInch / std::max(inputs.dpi, 1.0f);
  if (inputs.timeScale < MIN_TIME_SCALE || perPixel <= 0.0f) return engine::app::BotTouch::At(at_);
  const float move = std::clamp(inputs.target - inputs.offset, -MAX_STEP, MAX_STEP);
  const float x = at_.x + move / perPixel;
  const float width = static_cast<float>(inputs.screen.x);
  // The next Steer only puts the finger down in the middle, so dragging resumes on the call after
  // that.
  if (x < width * EDGE_MARGIN || x > width * (1.0f - EDGE_MARGIN)) return Lift();
  at_.x = x;
  return engine::app::BotTouch::At(at_);
}

engine::app::BotTouch SteeringFinger::Lift() {
  down_ = false;
  return engine::app::BotTouch::Lifted();
}

engine::app::BotTouch SteeringFinger::PutDown(const Inputs& inputs) {
  down_ = true;
  at_ = {static_cast<float>(inputs.screen.x) * 0.5f, static_cast<float>(inputs.screen.y) * HEIGHT};
  return engine::app::BotTouch::At(at_);
}
