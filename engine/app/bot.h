#pragma once
// Bot: a player for runs without a person at the screen (--autoplay). Every
// frame, at the start of the input stage, the bot says where its one finger is;
// BotDriver turns that into scripted finger steps, so the game sees the same
// touches a person would make.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace engine::app {

/// The bot's finger in one frame: on the screen at `screen` (pixels), or lifted.
struct BotTouch {
  bool down = false;
  Vec2 screen{0.0f};

  static BotTouch Lifted() { return {}; }
  static BotTouch At(Vec2 point) { return {true, point}; }
};

class Bot {
 public:
  virtual ~Bot() = default;
  /// Decides this frame's finger. Called once per frame, before the fingers are read.
  virtual BotTouch Think(Runtime& runtime) = 0;
  /// True once the bot has played what it was asked to; the program then quits.
  virtual bool Done() const = 0;
  /// Takes the summary lines not taken yet, one per level: those of the levels that
  /// have ended and, with `withLevelInPlay`, the line of the level still being played.
  virtual std::vector<std::string> TakeSummaryLines(bool withLevelInPlay) = 0;
};

}  // namespace engine::app
