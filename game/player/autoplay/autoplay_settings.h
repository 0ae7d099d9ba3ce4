#pragma once
// AutoplaySettings: the bot's choices, from the autoplay flags (autoplay_setup.h)
// or set by a test.

#include <vector>

#include "game/player/autoplay/gate_policy.h"

/// Steer to `offset` once the runner has come `distance` units along its spline.
struct Waypoint {
  float distance = 0.0f;
  float offset = 0.0f;
};

struct AutoplaySettings {
  GatePolicy gate = GatePolicy::Good;
  bool revive = true;
  bool videos = true;  // accept rewarded videos: multiplier games, the bonus-level offer, the revive
  bool spend = true;   // the meta-game: buy the cheapest affordable item offered, open gifts, claim idle earnings
  int levels = 0;      // 0: play on until the program quits
  int seed = 0;        // of the seeded gate policy and the seeded tap moments
  /// When given, the bot steers by these (in order of distance) and ignores the track.
  std::vector<Waypoint> waypoints;
};
