#pragma once
// RunnerFraming: what the run cameras read from the runner each frame.

#include "engine/core/math.h"

class Player;

struct RunnerFraming {
  /// The runner's camera queries, read now.
  static RunnerFraming Of(const Player& player);

  engine::Vec3 position{0.0f};                    // GetPosition(): the follow point
  engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // GetRotation(): looking down the track
  engine::Vec3 characterPosition{0.0f};           // GetCharacterPosition()
  int stackHeight = 0;                            // StackHeight: bills in the pile
  float goalStackHeight = 0.0f;                   // GetGoalStackHeight(): the pile's top above the runner
};
