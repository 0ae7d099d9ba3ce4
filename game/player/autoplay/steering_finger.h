#pragma once
// SteeringFinger: the autoplay bot's hand on the screen during a run. The
// runner moves sideways by the finger's horizontal travel in inches times its
// units per inch (touch-to-move times the remote sensitivity) times the game
// time scale, so the finger moves exactly as far as the wanted offset needs,
// at most MAX_STEP units per frame. At the edge of the screen the finger is
// lifted and put down again in the middle, as a person would regrab.

#include "engine/app/bot.h"
#include "engine/core/math.h"

class SteeringFinger {
 public:
  static constexpr float MAX_STEP = 0.3f;         // sideways units per frame
  static constexpr float MIN_TIME_SCALE = 0.01f;  // below it steering is frozen: the finger holds still
  static constexpr float EDGE_MARGIN = 0.1f;      // share of the screen width kept free at each side
  static constexpr float HEIGHT = 0.3f;           // share of the screen height the finger runs at

  struct Inputs {
    float offset = 0.0f;  // the runner's current sideways offset
    float target = 0.0f;  // the offset wanted
    float timeScale = 1.0f;
    float unitsPerInch = 1.0f;  // touch-to-move times the sensitivity
    float dpi = 160.0f;
    engine::IVec2 screen{1080, 1920};
  };

  /// The finger for this frame: down, moved towards the target.
  engine::app::BotTouch Steer(const Inputs& inputs);
  /// Lifts the finger; the next Steer puts it down in the middle of the screen.
  engine::app::BotTouch Lift();
  bool IsDown() const { return down_; }

 private:
  engine::app::BotTouch PutDown(const Inputs& inputs);

  bool down_ = false;
  engine::Vec2 at_{0.0f};
};
